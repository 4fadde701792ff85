// The transfer socket end to end: a receiver in this process or in the program, senders in other
// processes (carteo --send), and connections that misbehave.

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <future>
#include <memory>
#include <set>

#include <pwd.h>
#include <unistd.h>

#include "app/app_state.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "qso/transfer_receiver.h"
#include "qso/transfer_sender.h"
#include "qso/transfer_socket.h"
#include "support/numbered.h"
#include "support/transfer_record.h"

using namespace carteo;

namespace {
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

// Returns an empty path when the file can't be opened or is written short; callers check isEmpty()
// before they use the path.
QString WriteTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
  return path;
}

// Sets an environment variable, or removes it for a null value, until the end of the scope.
class ScopedEnv {
 public:
  // A null value removes the variable while an empty non-null one sets it to empty; had_ keeps the
  // difference between unset and set-to-empty, which qgetenv alone can't show because it returns
  // an empty array for both.
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    Set(value, !value.isNull());
  }
  // Puts back the earlier value, or removes the variable again if it was unset before the scope.
  ~ScopedEnv() { Set(previous_, had_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const QByteArray& value, bool set) {
    if (set) {
      qputenv(name_, value);
    } else {
      qunsetenv(name_);
    }
  }
  const char* name_;
  bool had_;
  QByteArray previous_;
};

// An unreadable or missing file reads as an empty array, so a comparison with an expected cache
// fails instead of crashing.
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
  // The callback passed to CopyDataHandler raises this count. The three-record test expects
  // exactly 1 for one message of three records, so it counts stores per message, not per record.
  int saves_ = 0;  // changes of the store that the receiver handed on
  std::unique_ptr<TransferReceiver> receiver_;

  // The process is only started, not waited for; each caller waits on it. The unique_ptr lets a
  // vector of them outlive the loop that starts them.
  std::unique_ptr<QProcess> StartSend(const QString& file) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), file});
    return p;
  }

 private slots:
  // The environment must be set before TransferServerName() is first asked, because the name is
  // taken from XDG_RUNTIME_DIR; the last check confirms the socket lands in this test's own
  // runtime folder.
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

  // Each test gets an empty list, no cache file and a receiver that is listening anew. cleanup()
  // destroys the receiver first, because a receiver that still listened would make this Listen
  // fail as "already" running.
  void init() {
    QFile::remove(QString::fromLatin1(kCacheFileName));
    app_ = std::make_unique<AppState>(profile_);
    app_->qsos.Reset();
    receiver_ = std::make_unique<TransferReceiver>(
        CopyDataHandler(*app_, [this](const StoreResult&) { ++saves_; }));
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
    QCOMPARE(saves_, 1);
  }

  // 20 senders with 50 records each make exactly 1000 calls; the set catches any record taken
  // twice or lost. The check on R49 shows that each sender's last record got in once.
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
    // Each sender sends its file as one message, so 20 senders give 20 handled messages.
    QCOMPARE(receiver_->handledCount(), 20);
    QCOMPARE(ReadAll(QString::fromLatin1(kCacheFileName)), Bytes(EncodeQsoCache(app_->qsos)));
  }

  void recordsFromStandardInput() {
    QProcess sender;
    // "-" makes the sender read its records from standard input. closeWriteChannel() ends that
    // input so the sender can finish.
    sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), QStringLiteral("-")});
    QVERIFY(sender.waitForStarted());
    sender.write(Records(7, 2));
    sender.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QProcess::NotRunning, 10000);
    QCOMPARE(sender.exitCode(), 0);
    QCOMPARE(app_->qsos.Count(), 2);
  }

  // A 200 ms stall time-out keeps the four cases short. The 3000 ms wait below leaves room for a
  // receiver that reads late.
  void aStalledPartialMessageIsDroppedAndTheListStaysWhole() {
    receiver_->setStallTimeout(200);
    const std::string message = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("W1AW"));
    // Four cuts run from nothing sent to one byte short of the whole message; each connection must
    // be dropped, so droppedCount ends at 4 and nothing is handled.
    for (std::size_t cut : {std::size_t{0}, std::size_t{4}, std::size_t{8}, message.size() - 1}) {
      QLocalSocket socket;
      socket.connectToServer(TransferServerName());
      QVERIFY(socket.waitForConnected(1000));
      socket.write(message.data(), static_cast<qint64>(cut));
      socket.flush();
      QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 3000);
      // No bytes came back, so the receiver closed without an answer.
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
    // The announced length starts at offset 4, lowest byte first: 0x01 + 0x71·256 + 0x02·65536 =
    // 160001, one more than the limit. Offset 7 keeps what the encoder wrote.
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
    // Two 4-byte answers, one per message, both zero, come back over the one connection.
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), 8, 3000);
    QCOMPARE(socket.readAll(), QByteArray(8, '\0'));
    QCOMPARE(receiver_->handledCount(), 2);
    // Both messages are handled, but only the one with kQsoTransferId adds a record; the one with
    // id 201 is answered and adds nothing to the list.
    QCOMPARE(app_->qsos.Count(), 1);
  }

  // The socket is destroyed at the end of the inner scope, right after its bytes are written. The
  // receiver must still handle what it has buffered, which QTRY_COMPARE waits for.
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
      // The factory gets the receiver's current handler and wraps it, so records still reach the
      // list. When over is destroyed at the end of the scope, the wrapper is gone; the second
      // sender then leaves seen empty.
      TransferHandlerOverride over(receiver_.get(), [&seen](TransferReceiver::Handler previous) {
        return [&seen, previous](std::uint32_t id, const QByteArray& block) {
          // The block starts with the first record's call, so its first two bytes show which
          // sender's message passed through the wrapper.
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

  void aSenderTurnedAwayTriesAgainUntilThereIsRoom_data() {
    QTest::addColumn<int>("handlingMs");
    QTest::addColumn<int>("retryMs");
    QTest::addColumn<bool>("sent");
    // Handling for 600 ms ends within the 5000 ms the sender keeps retrying. Handling for 1500 ms
    // outlasts a retry time of 500 ms, so that sender gives up.
    QTest::newRow("room in time") << 600 << 5000 << true;
    QTest::newRow("busy for too long") << 1500 << 500 << false;
  }

  // While every connection that the receiver keeps holds a message being handled, a new sender is
  // turned away: it tries again until there is room, or says that Carteo is busy.
  void aSenderTurnedAwayTriesAgainUntilThereIsRoom() {
    QFETCH(int, handlingMs);
    QFETCH(int, retryMs);
    QFETCH(bool, sent);
    // With room for only one connection, the second sender is turned away while the first message
    // is being handled.
    receiver_->setConnectionLimit(1);
    const QByteArray second = Records(2, 1);
    std::future<TransferSendResult> sending;
    TransferHandlerOverride over(receiver_.get(), [&](TransferReceiver::Handler previous) {
      return [&, previous](std::uint32_t id, const QByteArray& block) {
        // Only the first message starts the second sender and waits. When the second sender's
        // message arrives, sending is already valid, so it goes straight to the stored handler.
        if (!sending.valid()) {
          // The second sender starts while the first message is being handled.
          sending = std::async(std::launch::async, [&] {
            return SendTransfer(kQsoTransferId, second, QString(), 10000, retryMs);
          });
          // qWait keeps processing events while the first message counts as being handled, so the
          // receiver can turn the second sender away meanwhile.
          QTest::qWait(handlingMs);
        }
        return previous(id, block);
      };
    });
    QLocalSocket first;
    first.connectToServer(TransferServerName());
    QVERIFY(first.waitForConnected(1000));
    const std::string m = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("FIRST"));
    first.write(m.data(), static_cast<qint64>(m.size()));
    QTRY_VERIFY_WITH_TIMEOUT(
        sending.valid() && sending.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
        10000);
    const TransferSendResult result = sending.get();
    QCOMPARE(result.sent, sent);
    // Both rows expect more than one try, so the second sender was turned away at least once.
    QVERIFY(result.tries > 1);
    // FIRST is always stored; the second sender's record is stored only when it got through.
    QCOMPARE(app_->qsos.Count(), sent ? 2 : 1);
    if (!sent)
      QVERIFY2(result.error.startsWith(QStringLiteral("Carteo is busy")), qPrintable(result.error));
  }

  void aSecondReceiverIsRefusedAndAStaleSocketReplaced() {
    // Same handler as the first receiver; its Listen must fail while that one listens.
    TransferReceiver second(CopyDataHandler(*app_, [this](const StoreResult&) { ++saves_; }));
    QString error;
    QVERIFY(!second.Listen(&error));
    QVERIFY(error.contains(QStringLiteral("already")));
    receiver_.reset();
    // A file left where the socket was, as after a crash.
    QVERIFY(!WriteTemp(runtime_, QStringLiteral("Carteo__FRAME_CLASS"), "stale").isEmpty());
    QVERIFY2(second.Listen(&error), qPrintable(error));
  }

  // Qt takes $XDG_RUNTIME_DIR, or else runtime-<user> in the temporary folder; when neither is the
  // user's own and closed, the receiver can't listen and a sender can't look for it. Both say so,
  // naming the folders.
  void anUnusableRuntimeFolderIsNamed_data() {
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<bool>("fallbackIsFile");
    QTest::addColumn<QString>("why");
    QTest::newRow("unset, a file in the way")
        << false << true << QStringLiteral("XDG_RUNTIME_DIR is not set, and %1 is not a folder.");
    QTest::newRow("both open to others")
        << true << false
        << QStringLiteral(
               "XDG_RUNTIME_DIR %2 is open to other users (its mode must be 0700), and "
               "%1 is open to other users (its mode must be 0700).");
  }

  void anUnusableRuntimeFolderIsNamed() {
    QFETCH(bool, xdgSet);
    QFETCH(bool, fallbackIsFile);
    QFETCH(QString, why);
    receiver_.reset();
    // TMPDIR points here, so Qt's fallback runtime-<user> lies in this folder and can be made
    // unusable: a file in one row, a folder open to others (0705) in the other.
    QTemporaryDir tmp;
    const QString fallback =
        tmp.filePath(QStringLiteral("runtime-") + QFile::decodeName(getpwuid(geteuid())->pw_name));
    const QString open = tmp.filePath(QStringLiteral("open"));
    if (fallbackIsFile) {
      QVERIFY(!WriteTemp(tmp, QFileInfo(fallback).fileName(), "squatted").isEmpty());
    } else {
      QVERIFY(QDir().mkdir(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadOther | QFile::ExeOther));
    }
    // Mode 0750 opens this folder to its group, which is enough to make it unusable as a runtime
    // folder.
    QVERIFY(QDir().mkdir(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup));
    const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    // A null array removes XDG_RUNTIME_DIR for the row where it must be unset.
    const ScopedEnv xdg("XDG_RUNTIME_DIR", xdgSet ? QFile::encodeName(open) : QByteArray());
    const QString expected =
        QStringLiteral("There is no private runtime folder for Carteo's socket: ") +
        why.arg(fallback, open);

    TransferReceiver receiver(CopyDataHandler(*app_, [this](const StoreResult&) { ++saves_; }));
    QString error;
    QVERIFY(!receiver.Listen(&error));
    QCOMPARE(error, expected);
    // The sender must fail with the same message, even with its input closed at once.
    QProcess sender;
    sender.start(QStringLiteral(CARTEO_BINARY), {QStringLiteral("--send"), QStringLiteral("-")});
    sender.closeWriteChannel();
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 1);
    QVERIFY2(sender.readAllStandardError().contains(expected.toLocal8Bit()), qPrintable(expected));
  }

  // Without a receiver the sender exits with 1 and says "not running". The program then runs in a
  // folder of its own, so its cache file lands there and not in this test's working folder.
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
    // The socket file appearing shows that the program listens before the sender starts.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(TransferServerName()), 10000);
    sender.start(
        QStringLiteral(CARTEO_BINARY),
        {QStringLiteral("--send"), WriteTemp(work_, QStringLiteral("p.bin"), Records(3, 3))});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 0);
    // The cache is read while the program still runs, right after the sender has been answered.
    const QByteArray cache = ReadAll(programDir.filePath(QString::fromLatin1(kCacheFileName)));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // A 4-byte head and three records of 120 bytes each; the third record starts at 4 + 2·120 =
    // 244.
    QCOMPARE(cache.size(), 4 + 3 * 120);
    QCOMPARE(cache.left(4), QByteArray("\x03\0\0\0", 4));
    QVERIFY(cache.mid(4 + 2 * 120).startsWith("S3R2"));
  }
};

QTEST_MAIN(TransferReceiverTest)
#include "transfer_receiver_test.moc"
