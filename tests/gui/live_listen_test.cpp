// Runs carteo --listen in a working directory of its own and sends it real datagrams on the
// loopback, as WSJT-X, an ADIF sender and N1MM Logger+ would.
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>
#include <csignal>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/fixed_text.h"
#include "formats/qso_cache.h"
#include "model/settings.h"
#include "support/gui_test_support.h"
#include "support/wsjtx_datagram.h"

namespace {

using carteo::testing::LoggedAdifDatagram;
using carteo::testing::QsoLoggedDatagram;

// Binds port 0 so the system picks a free port, reads its number, and closes the socket on return
// so that carteo can bind that port.
quint16 FreePort() {
  QUdpSocket s;
  s.bind(QHostAddress::LocalHost, 0);
  return s.localPort();
}

// Splits on '\n' and drops the empty piece that a final newline leaves, so "a\nb\n" gives two
// lines, not three.
QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// One complete ADIF record with no frequency, power or report; its date and time come back as
// 15-Mar-24 and 12:34 in the expected lines.
constexpr char kW1aw[] = "<call:4>W1AW<qso_date:8>20240315<time_on:4>1234<eor>";

// Gives a different call for each n, with the length field computed from it: n = 12 gives
// "<call:4>K12X", since "K12X" has 4 characters.
QByteArray AdifQso(int n) {
  const QByteArray call = "K" + QByteArray::number(n) + "X";
  return "<call:" + QByteArray::number(call.size()) + ">" + call +
         "<qso_date:8>20240315<time_on:4>1234<eor>";
}

// The root element names the N1MM action and snt sets the report; all other fields, the ID among
// them, stay the same, so a replace or delete built here finds the contact an earlier contactinfo
// added.
QByteArray N1mm(const char* root, const char* snt) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root +
         "><app>N1MM</app><contestname>DXCC</contestname><timestamp>2024-03-15 "
         "09:01:02</timestamp><txfreq>702500</txfreq><mode>CW</mode><call>DL1XYZ</call><snt>" +
         snt + "</snt><power>100</power><ID>0a1b2c</ID></" + root + ">";
}

// One carteo --listen, its output collected as it comes.
class Listener {
 public:
  // The test's directory is both the working directory and, through XDG_CONFIG_HOME, the config
  // root, so the cache and the profile stay in the temporary directory. Output is appended as it
  // arrives, so out() and err() can be polled while the process runs.
  explicit Listener(const QString& dir) {
    process_.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    process_.setProcessEnvironment(env);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                     [this] { out_ += Lines(process_.readAllStandardOutput()); });
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this] { err_ += Lines(process_.readAllStandardError()); });
  }
  // A QVERIFY that fails returns early; this kills a process still running and waits up to 10 s
  // for it to end.
  ~Listener() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }

  // Starts it; true once it says it listens.
  bool Start(const QStringList& args) {
    // Polls stderr every 20 ms for up to 30 s; it stops early, with false, when the process ends
    // without saying it listens.
    process_.start(QStringLiteral(CARTEO_BINARY), QStringList{QStringLiteral("--listen")} + args);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000 && process_.state() != QProcess::NotRunning) {
      if (err_.filter(QStringLiteral("listening to")).size() > 0) return true;
      QTest::qWait(20);
    }
    return false;
  }
  // Ends it with `signal`; its exit status, -1 when it crashed or hung.
  int Stop(int signal) {
    ::kill(static_cast<pid_t>(process_.processId()), signal);
    // The signal is sent with ::kill so that SIGINT and SIGTERM can both be tested. After the
    // exit, the output still left in the pipes is read, so the run's closing summary lines reach
    // err().
    if (!process_.waitForFinished(30000)) return -1;
    out_ += Lines(process_.readAllStandardOutput());
    err_ += Lines(process_.readAllStandardError());
    // A crash gives -1, which keeps it apart from the exit code 1 that a failed save gives.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  // Runs it to its end; its exit status.
  int Run(const QStringList& args) {
    // For runs that end by themselves, such as refused arguments; only stderr is collected.
    process_.start(QStringLiteral(CARTEO_BINARY), QStringList{QStringLiteral("--listen")} + args);
    if (!process_.waitForFinished(30000)) return -1;
    err_ += Lines(process_.readAllStandardError());
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  const QStringList& out() const { return out_; }
  const QStringList& err() const { return err_; }

 private:
  QProcess process_;
  QStringList out_;
  QStringList err_;
};

}  // namespace

class LiveListenTest : public QObject {
  Q_OBJECT

 private:
  // Replaced in init(), so each test function works in a new, empty directory and the previous one
  // is removed.
  std::unique_ptr<QTemporaryDir> dir_;
  QUdpSocket sender_;

  void Send(quint16 port, const QByteArray& datagram) {
    sender_.writeDatagram(datagram, QHostAddress::LocalHost, port);
  }
  void Send(quint16 port, const std::string& datagram) {
    Send(port, QByteArray::fromStdString(datagram));
  }
  // The QSO list of the working directory's cache file, one line a QSO, fields joined by '|'.
  QStringList Cache() const {
    auto list = std::make_unique<carteo::QsoList>();
    carteo::LoadQsoCacheIfEmpty(*list, dir_->filePath(carteo::kCacheFileName).toStdString());
    QStringList lines;
    for (int i = 0; i < list->Count(); ++i) {
      const carteo::QsoRecord& r = *list->At(i);
      QStringList f;
      for (std::string_view t :
           {carteo::TextOf(r.call), carteo::TextOf(r.date), carteo::TextOf(r.time),
            carteo::TextOf(r.freqMode), carteo::TextOf(r.power), carteo::TextOf(r.report)}) {
        f << QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
      }
      lines << f.join(QLatin1Char('|'));
    }
    return lines;
  }

 private slots:
  // Runs before every test function; replacing the unique_ptr deletes the previous test's
  // directory.
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }

  void aWsjtxPairGivesOneQsoAndATypeFiveAloneOneToo() {
    const quint16 port = FreePort();
    {
      Listener carteo(dir_->path());
      QVERIFY(carteo.Start({QStringLiteral("--wsjtx"), QString::number(port)}));
      Send(port, QsoLoggedDatagram("WSJT-X", "K1ABC"));
      Send(port, LoggedAdifDatagram("WSJT-X", "K1ABC"));
      // A fork that sends only QSO Logged, under an id of its own.
      Send(port, QsoLoggedDatagram("fork", "W1AW"));
      // Two lines, not three: the K1ABC pair makes one QSO and the fork's lone datagram makes the
      // other. The two datagram types print the frequency differently, as the expected lines show.
      QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 2, 10000);
      QCOMPARE(carteo.out(), (QStringList{"K1ABC\t15-Mar-24\t12:34\t14.074000 FT8\t100\t-10",
                                          "W1AW\t15-Mar-24\t12:34\t14.074 FT8\t100\t-10"}));
      // SIGTERM ends the run normally with status 0.
      QCOMPARE(carteo.Stop(SIGTERM), 0);
      // No datagram may be refused; on failure the whole stderr is printed.
      QVERIFY2(carteo.err().filter(QStringLiteral("refused")).isEmpty(),
               qPrintable(carteo.err().join(QLatin1Char('\n'))));
    }
    // The scope has ended and the process with it, so this reads the cache after its last save.
    QCOMPARE(Cache().size(), 2);

    // The logger's own file, imported afterwards, adds nothing new.
    QFile log(dir_->filePath(QStringLiteral("wsjtx_log.adi")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(QByteArray::fromStdString(carteo::testing::LoggedAdifText("K1ABC") + "\n" +
                                        carteo::testing::LoggedAdifText("W1AW")));
    log.close();
    // Importing the same two QSOs from a file with --sent any leaves the count at 2, so a QSO
    // taken live and the same QSO imported later count as one.
    QProcess import;
    import.setWorkingDirectory(dir_->path());
    import.start(QStringLiteral(CARTEO_BINARY),
                 {QStringLiteral("--import"), QStringLiteral("adif"), log.fileName(),
                  QStringLiteral("--sent"), QStringLiteral("any")});
    QVERIFY(import.waitForFinished(30000));
    QCOMPARE(import.exitCode(), 0);
    QCOMPARE(Cache().size(), 2);
  }

  void aQsoStillWaitingForItsPairIsSavedAtTheEnd() {
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    // The address:port form is accepted as well as a bare port.
    QVERIFY(carteo.Start({QStringLiteral("--wsjtx"), QStringLiteral("127.0.0.1:%1").arg(port)}));
    // On the loopback a datagram is in the receiver's queue once sent: it is taken at the end at
    // the latest, and its QSO, still waiting for its Logged ADIF, is saved with the last save.
    Send(port, QsoLoggedDatagram("WSJT-X", "K1ABC"));
    // SIGINT right after the send, with no wait for output: the QSO still reaches the cache.
    QCOMPARE(carteo.Stop(SIGINT), 0);
    QCOMPARE(Cache(), QStringList{"K1ABC|15-Mar-24|12:34|14.074 FT8|100|-10"});
  }

  void anAdifDatagramWithTwoRecordsGivesTwoAndABadOneIsRefused() {
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--adif-udp"), QString::number(port)}));
    // Two records in one datagram, the first with lowercase field names and the second with
    // uppercase ones and no closing <eor>; the second has a band but no frequency, and its cache
    // line shows "40M SSB".
    Send(port, QByteArray("<call:5>K1ABC<qso_date:8>20240315<time_on:4>1234<freq:6>14.025"
                          "<mode:2>CW<eor>\n<CALL:4>W1AW<QSO_DATE:8>20240315<TIME_ON:4>1235"
                          "<BAND:3>40M<MODE:3>SSB"));
    // The length says 9 but only 3 characters follow, so the text ends inside a value and the
    // datagram is refused.
    Send(port, QByteArray("<call:9>K1A"));
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !carteo.err()
             .filter(QStringLiteral("refused: the ADIF text ends inside a value"))
             .isEmpty(),
        10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
    // ADIF with no power or report leaves those two fields blank in the cache.
    QCOMPARE(Cache(), (QStringList{"K1ABC|15-Mar-24|12:34|14.025 CW| |",
                                   "W1AW|15-Mar-24|12:35|40M SSB| |"}));
  }

  void n1mmContactInfoReplaceAndDelete() {
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--n1mm"), QString::number(port)}));
    Send(port, N1mm("contactinfo", "599"));
    // contactinfo prints one line; the replace and delete that follow change only the cache, so
    // the output count is still 1 at the end.
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 1, 10000);
    QCOMPARE(Cache(), QStringList{"DL1XYZ|15-Mar-24|09:01|7.025 CW|100|599"});
    Send(port, N1mm("contactreplace", "579"));
    // QTRY retries because the listening process writes the cache file at its own pace.
    QTRY_COMPARE_WITH_TIMEOUT(Cache(), QStringList{"DL1XYZ|15-Mar-24|09:01|7.025 CW|100|579"},
                              10000);
    Send(port, N1mm("contactdelete", "579"));
    QTRY_VERIFY_WITH_TIMEOUT(Cache().isEmpty(), 10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
    QCOMPARE(carteo.out().size(), 1);
  }

  void aPortThatCantBeBoundIsNamedAndTheOthersGoOn() {
    QUdpSocket taken;
    // DontShareAddress holds the port alone, so carteo's bind on it fails.
    QVERIFY(taken.bind(QHostAddress::LocalHost, 0, QUdpSocket::DontShareAddress));
    const quint16 free = FreePort();
    Listener carteo(dir_->path());
    // Start still succeeds: the WSJT-X port is named in stderr, and the ADIF source on the free
    // port goes on taking QSOs.
    QVERIFY(carteo.Start({QStringLiteral("--wsjtx"), QString::number(taken.localPort()),
                          QStringLiteral("--adif-udp"), QString::number(free)}));
    QVERIFY2(!carteo.err().filter(QStringLiteral("on port %1").arg(taken.localPort())).isEmpty(),
             qPrintable(carteo.err().join(QLatin1Char('\n'))));
    Send(free, QByteArray(kW1aw));
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 1, 10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
  }

  void aPortThatAnotherProgramHoldsIsRefused() {
    // The other program asks to share the port, as one that wants to take the datagrams would.
    QUdpSocket other;
    // The other socket binds with both sharing flags before carteo starts; carteo must then end
    // with status 1 and name the port rather than listen beside it.
    QVERIFY(other.bind(QHostAddress::LocalHost, 0,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    const quint16 port = other.localPort();
    Listener carteo(dir_->path());
    QCOMPARE(carteo.Run({QStringLiteral("--adif-udp"), QString::number(port)}), 1);
    QVERIFY2(!carteo.err()
                  .filter(QStringLiteral("port %1 is in use by another program").arg(port))
                  .isEmpty(),
             qPrintable(carteo.err().join(QLatin1Char('\n'))));
  }

  void noSecondProgramCanBindThePortAndTakeTheQsos() {
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--adif-udp"), QString::number(port)}));
    // Qt's sharing modes, and the system's own options that let a second socket bind a port.
    QUdpSocket qtShared;
    // With carteo bound, Qt's share flags fail on the loopback address and on the any-address
    // alike.
    QVERIFY(!qtShared.bind(QHostAddress::LocalHost, port,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QUdpSocket qtAny;
    QVERIFY(!qtAny.bind(QHostAddress::AnyIPv4, port,
                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    // A plain socket with SO_REUSEADDR and SO_REUSEPORT fails to bind as well. The descriptor is
    // closed before the QCOMPARE, so a failed check doesn't leave it open.
    const int raw = ::socket(AF_INET, SOCK_DGRAM, 0);
    QVERIFY(raw >= 0);
    const int on = 1;
    ::setsockopt(raw, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(raw, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int bound = ::bind(raw, reinterpret_cast<const sockaddr*>(&at), sizeof at);
    ::close(raw);
    QCOMPARE(bound, -1);
    // All 20 different QSOs then reach carteo and none goes to another socket.
    for (int i = 0; i < 20; ++i) Send(port, AdifQso(i));
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 20, 10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
    QCOMPARE(Cache().size(), 20);
  }

  void cutDatagramsAreRefusedAndCounted() {
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--adif-udp"), QString::number(port)}));
    // Three datagrams that aren't QSOs: a value shorter than its length, a text that ends inside a
    // field name, and a record with no time_on. Only kW1aw is taken.
    Send(port, QByteArray("<call:5>K1ABC<qso_date:8>20240315<time_on:4>1234<freq:6>14.0"));
    Send(port, QByteArray("<call:5>K1ABC<qso_date:8>20240315<ti"));
    Send(port, QByteArray("<call:5>K1ABC<qso_date:8>20240315<eor>"));
    Send(port, QByteArray(kW1aw));
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 1, 10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
    QCOMPARE(Cache(), QStringList{"W1AW|15-Mar-24|12:34| | |"});
    // The closing summary counts the three refused datagrams apart from the QSO totals.
    QVERIFY2(
        carteo.err().contains(QStringLiteral(
            "carteo --listen: 1 QSO taken, 0 already in the list, 0 dropped as the list was "
            "full.")) &&
            carteo.err().contains(QStringLiteral("carteo --listen: 3 datagrams were not QSOs.")),
        qPrintable(carteo.err().join(QLatin1Char('\n'))));
  }

  void aFullListNamesEachQsoItDrops() {
    // The cache is filled to kCapacity before carteo starts, so every new QSO is dropped.
    auto full = std::make_unique<carteo::QsoList>();
    for (int i = 0; i < carteo::QsoList::kCapacity; ++i) {
      // Each call differs (OLD0, OLD1, …), so every record is its own entry in the list.
      full->Append({QStringLiteral("OLD%1").arg(i).toStdString(), "", "", "", "", ""});
    }
    QVERIFY(carteo::SaveQsoCache(*full, dir_->filePath(carteo::kCacheFileName).toStdString()));
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--adif-udp"), QString::number(port)}));
    // One datagram carrying K1X and K2X; each drop gets a message of its own, naming its call.
    Send(port, AdifQso(1) + AdifQso(2));
    const QString dropped =
        QStringLiteral("carteo --listen: QSO from %1 dropped: the QSO list is full (1000 QSOs).");
    // Waits for K2X's message; the test then expects K1X's message to be there already.
    QTRY_VERIFY_WITH_TIMEOUT(carteo.err().contains(dropped.arg(QStringLiteral("K2X"))), 10000);
    QVERIFY(carteo.err().contains(dropped.arg(QStringLiteral("K1X"))));
    QCOMPARE(carteo.Stop(SIGTERM), 0);
    QVERIFY(carteo.out().isEmpty());
    QVERIFY2(carteo.err().contains(QStringLiteral(
                 "carteo --listen: 0 QSOs taken, 0 already in the list, 2 dropped as the list was "
                 "full.")),
             qPrintable(carteo.err().join(QLatin1Char('\n'))));
    // The full list keeps its size, and nothing is printed to stdout.
    QCOMPARE(Cache().size(), carteo::QsoList::kCapacity);
  }

  void takesTheSourcesOfTheProfileWhenNoneIsNamed() {
    const quint16 port = FreePort();
    // The profile is written under the config root that the Listener sets through XDG_CONFIG_HOME,
    // so Start with no arguments takes the ADIF source and port from it.
    QSettings profile(dir_->filePath(QStringLiteral("config/Quorvale/Carteo.ini")),
                      QSettings::IniFormat);
    profile.setValue(QStringLiteral("Live/AdifUdpOn"), 1);
    profile.setValue(QStringLiteral("Live/AdifUdpPort"), port);
    profile.sync();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({}));
    Send(port, QByteArray(kW1aw));
    QTRY_COMPARE_WITH_TIMEOUT(carteo.out().size(), 1, 10000);
    QCOMPARE(carteo.Stop(SIGTERM), 0);
  }

  void refusesToStart_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // Every case ends with status 2 and a usage line: no arguments with an empty profile, a switch
    // with no port, port 0, and a host name given instead of an address.
    QTest::newRow("no source named or on") << QStringList{} << 2;
    QTest::newRow("a switch without its port") << QStringList{QStringLiteral("--wsjtx")} << 2;
    QTest::newRow("port 0") << QStringList{QStringLiteral("--wsjtx"), QStringLiteral("0")} << 2;
    QTest::newRow("a host name") << QStringList{QStringLiteral("--n1mm"),
                                                QStringLiteral("localhost:12060")}
                                 << 2;
  }
  void refusesToStart() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    Listener carteo(dir_->path());
    QCOMPARE(carteo.Run(args), status);
    QVERIFY(!carteo.err().filter(QStringLiteral("usage: carteo --listen")).isEmpty());
  }

  void aQsoThatCantBeSavedIsNamedAndTheRunFails() {
    // A folder in the store's place: nothing can be written there, even by root.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("CarteoQSOs.sqlite")));
    const quint16 port = FreePort();
    Listener carteo(dir_->path());
    QVERIFY(carteo.Start({QStringLiteral("--adif-udp"), QString::number(port)}));
    // The save fails, so the QSO is named in a "not saved" message, nothing reaches stdout, and
    // SIGTERM then ends the run with status 1.
    Send(port, QByteArray("<call:5>K1ABC<qso_date:8>20240315<time_on:4>1234<eor>"));
    QTRY_VERIFY_WITH_TIMEOUT(
        !carteo.err().filter(QStringLiteral("QSO from K1ABC not saved: Can't write")).isEmpty(),
        10000);
    QCOMPARE(carteo.Stop(SIGTERM), 1);
    QVERIFY(carteo.out().isEmpty());
  }
};

CARTEO_GUI_TEST_MAIN(LiveListenTest)
#include "live_listen_test.moc"
