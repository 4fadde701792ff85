// The transfer socket end to end: a receiver in this process or in the program, senders in other
// processes (carteo --send), and connections that misbehave.

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

#include "app/app_state.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "base/repaint_port.h"
#include "formats/qso_cache.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "qso/transfer_receiver.h"
#include "qso/transfer_socket.h"
#include "support/numbered.h"
#include "support/transfer_record.h"

using namespace carteo;

namespace {
class CountingRepaint : public RepaintPort {
 public:
  void RepaintActiveView() override { ++count; }
  int count = 0;
};

QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Records whose calls name the sender and the record, so a lost or doubled one shows.
QByteArray Records(int sender, int n) {
  std::string block;
  for (int i = 0; i < n; ++i) {
    block += test::TransferRecord(carteo::testing::Numbered("S", sender, "R", i));
  }
  return Bytes(block);
}

QString WriteTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
  return path;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TransferReceiverTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir runtime_;
  QTemporaryDir work_;
  MemoryProfile profile_;
  std::unique_ptr<AppState> app_;
  CountingRepaint repaint_;
  std::unique_ptr<TransferReceiver> receiver_;

  std::unique_ptr<QProcess> StartSend(const QString& file) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), file});
    return p;
  }

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    QVERIFY(work_.isValid());
    // Senders and receivers of this test meet in a runtime folder of their own.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work_.filePath(QStringLiteral("config"))));
    // The program started below makes the desktop association there, not in the user's folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work_.filePath(QStringLiteral("data"))));
    QVERIFY(QDir::setCurrent(work_.path()));
    QCOMPARE(TransferServerName(), runtime_.filePath(QStringLiteral("Carteo__FRAME_CLASS")));
  }

  void init() {
    QFile::remove(QString::fromLatin1(kCacheFileName));
    app_ = std::make_unique<AppState>(profile_);
    app_->qsos.Reset();
    receiver_ = std::make_unique<TransferReceiver>(CopyDataHandler(*app_, repaint_));
    QString error;
    QVERIFY2(receiver_->Listen(&error), qPrintable(error));
  }

  void cleanup() { receiver_.reset(); }

  void theSocketIsTheUsersAlone() {
    const QFileInfo socket(TransferServerName());
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
  }

  void threeRecordsFromAnotherProcessReachListAndCache() {
    const QString file =
        WriteTemp(work_, QStringLiteral("three.bin"),
                  Bytes(test::TransferRecord("W1AW") + test::TransferRecord("K1ABC") +
                        test::TransferRecord("9A1A")));
    auto sender = StartSend(file);
    QSignalSpy finished(sender.get(), &QProcess::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(sender->exitCode(), 0);
    QCOMPARE(app_->qsos.Count(), 3);
    QCOMPARE(TextOf(app_->qsos.At(0)->call), "W1AW");
    QCOMPARE(TextOf(app_->qsos.At(2)->call), "9A1A");
    QCOMPARE(TextOf(app_->qsos.At(1)->freqMode), "14025.5 / CW");
    QCOMPARE(ReadAll(QString::fromLatin1(kCacheFileName)), Bytes(EncodeQsoCache(app_->qsos)));
    QCOMPARE(repaint_.count, 1);
  }

  void twentySendersAtOnceLoseNothingAndTakeNothingTwice() {
    std::vector<std::unique_ptr<QProcess>> senders;
    for (int s = 0; s < 20; ++s) {
      const QString file = WriteTemp(work_, QStringLiteral("s%1.bin").arg(s), Records(s, 50));
      QVERIFY(!file.isEmpty());
      senders.push_back(StartSend(file));
    }
    for (auto& p : senders) {
      QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, 30000);
      QCOMPARE(p->exitCode(), 0);
    }
    QCOMPARE(app_->qsos.Count(), 1000);
    std::set<std::string> calls;
    for (int i = 0; i < 1000; ++i) calls.emplace(TextOf(app_->qsos.At(i)->call));
    QCOMPARE(calls.size(), std::size_t{1000});
    for (int s = 0; s < 20; ++s) {
      QVERIFY(calls.count(carteo::testing::Numbered("S", s, "R49")) == 1);
    }
    QCOMPARE(receiver_->handledCount(), 20);
    QCOMPARE(ReadAll(QString::fromLatin1(kCacheFileName)), Bytes(EncodeQsoCache(app_->qsos)));
  }

  void recordsFromStandardInput() {
    QProcess sender;
    sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), QStringLiteral("-")});
    QVERIFY(sender.waitForStarted());
    sender.write(Records(7, 2));
    sender.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 10000);
    QCOMPARE(sender.exitCode(), 0);
    QCOMPARE(app_->qsos.Count(), 2);
  }

  void aStalledPartialMessageIsDroppedAndTheListStaysWhole() {
    receiver_->setStallTimeout(200);
    const std::string message = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("W1AW"));
    for (std::size_t cut : {std::size_t{0}, std::size_t{4}, std::size_t{8}, message.size() - 1}) {
      QLocalSocket socket;
      socket.connectToServer(TransferServerName());
      QVERIFY(socket.waitForConnected(1000));
      socket.write(message.data(), static_cast<qint64>(cut));
      socket.flush();
      QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 3000);
      QCOMPARE(socket.bytesAvailable(), 0);
    }
    QCOMPARE(receiver_->droppedCount(), 4);
    QCOMPARE(receiver_->handledCount(), 0);
    QCOMPARE(app_->qsos.Count(), 0);
  }

  void anOverlongMessageIsDroppedUnanswered() {
    QLocalSocket socket;
    socket.connectToServer(TransferServerName());
    QVERIFY(socket.waitForConnected(1000));
    std::string header = EncodeTransferMessage(kQsoTransferId, "");
    header[4] = static_cast<char>(0x01);  // 160001 bytes announced
    header[5] = static_cast<char>(0x71);
    header[6] = static_cast<char>(0x02);
    socket.write(header.data(), static_cast<qint64>(header.size()));
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 3000);
    QCOMPARE(receiver_->handledCount(), 0);
    QCOMPARE(app_->qsos.Count(), 0);
  }

  void messagesOnOneConnectionAreAnsweredOneByOne() {
    QLocalSocket socket;
    socket.connectToServer(TransferServerName());
    QVERIFY(socket.waitForConnected(1000));
    const std::string two = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("A1")) +
                            EncodeTransferMessage(201, test::TransferRecord("B2"));
    socket.write(two.data(), static_cast<qint64>(two.size()));
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), 8, 3000);
    QCOMPARE(socket.readAll(), QByteArray(8, '\0'));
    QCOMPARE(receiver_->handledCount(), 2);
    QCOMPARE(app_->qsos.Count(), 1);
  }

  void aMessageSentWithoutWaitingIsStillHandled() {
    {
      QLocalSocket socket;
      socket.connectToServer(TransferServerName());
      QVERIFY(socket.waitForConnected(1000));
      const std::string m = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("W1AW"));
      socket.write(m.data(), static_cast<qint64>(m.size()));
      QVERIFY(socket.waitForBytesWritten(1000));
    }
    QTRY_COMPARE(app_->qsos.Count(), 1);
  }

  void anOverrideTakesTheMessagesWhileItLives() {
    QByteArray seen;
    {
      TransferHandlerOverride over(receiver_.get(), [&seen](TransferReceiver::Handler previous) {
        return [&seen, previous](std::uint32_t id, const QByteArray& block) {
          seen = block.left(2);
          return previous(id, block);
        };
      });
      auto sender = StartSend(WriteTemp(work_, QStringLiteral("one.bin"), Records(1, 1)));
      QTRY_COMPARE_WITH_TIMEOUT(sender->state(), QProcess::NotRunning, 10000);
    }
    QCOMPARE(seen, QByteArray("S1"));
    QCOMPARE(app_->qsos.Count(), 1);
    seen.clear();
    auto sender = StartSend(WriteTemp(work_, QStringLiteral("two.bin"), Records(2, 1)));
    QTRY_COMPARE_WITH_TIMEOUT(sender->state(), QProcess::NotRunning, 10000);
    QCOMPARE(seen, QByteArray());
    QCOMPARE(app_->qsos.Count(), 2);
  }

  void aSecondReceiverIsRefusedAndAStaleSocketReplaced() {
    TransferReceiver second(CopyDataHandler(*app_, repaint_));
    QString error;
    QVERIFY(!second.Listen(&error));
    QVERIFY(error.contains(QStringLiteral("already")));
    receiver_.reset();
    // A file left where the socket was, as after a crash.
    QVERIFY(!WriteTemp(runtime_, QStringLiteral("Carteo__FRAME_CLASS"), "stale").isEmpty());
    QVERIFY2(second.Listen(&error), qPrintable(error));
  }

  void theProgramReceivesAndSavesAndASenderWithoutProgramFails() {
    receiver_.reset();
    QProcess sender;
    sender.start(
        QStringLiteral(CARTEO_BINARY),
        {QStringLiteral("--send"), WriteTemp(work_, QStringLiteral("p.bin"), Records(3, 3))});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 1);
    QVERIFY(sender.readAllStandardError().contains("not running"));

    QTemporaryDir programDir;
    QProcess program;
    program.setWorkingDirectory(programDir.path());
    program.start(QStringLiteral(CARTEO_BINARY), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(TransferServerName()), 10000);
    sender.start(
        QStringLiteral(CARTEO_BINARY),
        {QStringLiteral("--send"), WriteTemp(work_, QStringLiteral("p.bin"), Records(3, 3))});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 0);
    const QByteArray cache = ReadAll(programDir.filePath(QString::fromLatin1(kCacheFileName)));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(cache.size(), 4 + 3 * 120);
    QCOMPARE(cache.left(4), QByteArray("\x03\0\0\0", 4));
    QVERIFY(cache.mid(4 + 2 * 120).startsWith("S3R2"));
  }
};

QTEST_MAIN(TransferReceiverTest)
#include "transfer_receiver_test.moc"
