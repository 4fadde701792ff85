// The window's live sources: QSOs > Live Sources, the profile's keys, the status bar, the QSO List
// dialog taking live QSOs while it is open, a flood of datagrams, and a multicast group shared with
// another listener. Datagrams are sent on the loopback.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
#include "base/fixed_text.h"
#include "base/message_sink.h"
#include "formats/qso_cache.h"
#include "live/live_listener.h"
#include "live/live_sources_dialog.h"
#include "qso/qso_list_dialog.h"
#include "store/qso_store.h"
#include "support/gui_test_support.h"
#include "support/when_shown.h"
#include "support/wsjtx_datagram.h"

using namespace carteo;

namespace {

quint16 FreePort() {
  QUdpSocket s;
  s.bind(QHostAddress::LocalHost, 0);
  return s.localPort();
}

// The call has no trailing X here: n = 7 gives "<call:2>K7".
QByteArray AdifQso(int n) {
  const QByteArray call = "K" + QByteArray::number(n);
  return "<call:" + QByteArray::number(call.size()) + ">" + call +
         "<qso_date:8>20240315<time_on:4>1234<eor>";
}

// A carteo --listen of its own folder, until it goes out of scope.
class ListenProcess {
 public:
  // Its own temporary folder is both its working directory and its config root, so its cache and
  // profile stay apart from the test's. Merging the channels lets Listening() find the phrase
  // wherever it is printed.
  explicit ListenProcess(quint16 port) {
    process_.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(
        QStringLiteral(CARTEO_BINARY),
        {QStringLiteral("--listen"), QStringLiteral("--adif-udp"), QString::number(port)});
  }
  // Killed outright, because this process's summary is never checked.
  ~ListenProcess() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // True once it says that it listens.
  bool Listening() {
    // The output is gathered across reads, so the phrase is found even when it arrives in two
    // chunks.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000 && process_.state() != QProcess::NotRunning) {
      output_ += process_.readAll();
      if (output_.contains("listening to")) return true;
      QTest::qWait(20);
    }
    return false;
  }

 private:
  QTemporaryDir dir_;
  QProcess process_;
  QByteArray output_;
};

}  // namespace

class LiveWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QSettingsProfile> profile_;
  std::unique_ptr<AppState> app_;
  // Collects the texts shown to the user; the tests count them.
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<MainFrame> frame_;
  QUdpSocket sender_;

  // Settings are read before the frame is built, so Live keys written to the profile beforehand
  // are in force when the window opens.
  void OpenFrame() {
    app_ = std::make_unique<AppState>(*profile_);
    app_->settings.ReadSettings();
    frame_ = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_);
    frame_->show();
  }
  // Found by object name; it stays hidden while no source listens.
  QLabel* LivePane() const { return frame_->findChild<QLabel*>(QStringLiteral("livePane")); }

 private slots:
  void init() {
    // A store left by the test before would hold its QSOs; a deleted cache file empties it.
    QFile::remove(QString::fromLatin1(kCacheFileName));
    profile_ = std::make_unique<QSettingsProfile>();
    profile_->settings().clear();
    messages_.texts.clear();
  }
  // Tears down in the reverse order of OpenFrame, so the frame goes before the state and profile
  // passed to it.
  void cleanup() {
    frame_.reset();
    app_.reset();
    profile_.reset();
  }

  void theDialogTurnsASourceOnAndTheWindowTakesItsQsos() {
    OpenFrame();
    QVERIFY(LivePane()->isHidden());
    const quint16 port = FreePort();
    test::WhenShown<LiveSourcesDialog>([&](LiveSourcesDialog* d) {
      for (LiveSourceKind kind :
           {LiveSourceKind::kWsjtx, LiveSourceKind::kAdifUdp, LiveSourceKind::kN1mm}) {
        QVERIFY(!d->onBox(kind)->isChecked());
        QCOMPARE(d->addressEdit(kind)->text(), QStringLiteral("127.0.0.1"));
      }
      QCOMPARE(d->portBox(LiveSourceKind::kWsjtx)->value(), 2237);
      QCOMPARE(d->portBox(LiveSourceKind::kAdifUdp)->value(), 2333);
      QCOMPARE(d->portBox(LiveSourceKind::kN1mm)->value(), 12060);
      QVERIFY(d->warning()->isHidden());
      d->onBox(LiveSourceKind::kWsjtx)->setChecked(true);
      d->addressEdit(LiveSourceKind::kWsjtx)->setText(QStringLiteral("0.0.0.0"));
      QVERIFY(!d->warning()->isHidden());
      d->addressEdit(LiveSourceKind::kWsjtx)->setText(QStringLiteral("local host"));
      d->accept();
      QVERIFY(d->isVisible());
      QCOMPARE(messages_.texts.size(), std::size_t{1});
      d->addressEdit(LiveSourceKind::kWsjtx)->setText(QStringLiteral("127.0.0.1"));
      QVERIFY(d->warning()->isHidden());
      d->portBox(LiveSourceKind::kWsjtx)->setValue(port);
      d->accept();
    });
    // Triggering the action opens the dialog, and WhenShown's handler runs on it once it is shown.
    frame_->action(cmd::kQsoLiveSources)->trigger();
    QSettings& s = profile_->settings();
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxOn")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxAddress")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxPort")).toInt(), int(port));
    QCOMPARE(s.value(QStringLiteral("Live/N1mmOn")).toInt(), 0);
    QVERIFY(!LivePane()->isHidden());
    QCOMPARE(LivePane()->text(),
             QStringLiteral("Listening: WSJT-X 127.0.0.1:%1. QSOs taken live: 0").arg(port));

    // The QSO Logged and Logged ADIF pair makes one QSO: the count in the pane goes from 0 to 1
    // and the cache file holds it.
    sender_.writeDatagram(QByteArray::fromStdString(testing::QsoLoggedDatagram()),
                          QHostAddress::LocalHost, port);
    sender_.writeDatagram(QByteArray::fromStdString(testing::LoggedAdifDatagram()),
                          QHostAddress::LocalHost, port);
    QTRY_COMPARE(app_->qsos.Count(), 1);
    QCOMPARE(LivePane()->text(),
             QStringLiteral("Listening: WSJT-X 127.0.0.1:%1. QSOs taken live: 1").arg(port));
    auto saved = std::make_unique<QsoList>();
    LoadQsoCacheIfEmpty(*saved, kCacheFileName);
    QCOMPARE(saved->Count(), 1);
    // Nothing more arrives from the pair after the wait.
    QTest::qWait(1200);
    QCOMPARE(app_->qsos.Count(), 1);
  }

  void theQsoListDialogShowsLiveQsosAtOnce() {
    const quint16 port = FreePort();
    // Written before OpenFrame, so the window listens from the start.
    profile_->WriteInt("Live", "AdifUdpOn", 1);
    profile_->WriteInt("Live", "AdifUdpPort", port);
    OpenFrame();
    int rowsSeen = -1;
    test::WhenShown<QsoListDialog>([&](QsoListDialog* d) {
      QCOMPARE(d->table()->rowCount(), 0);
      // Sent while the dialog is open; its table reaches two rows without being reopened.
      sender_.writeDatagram(AdifQso(1) + AdifQso(2), QHostAddress::LocalHost, port);
      QTRY_COMPARE(d->table()->rowCount(), 2);
      rowsSeen = d->table()->rowCount();
      d->accept();
    });
    frame_->action(cmd::kQsoEdit)->trigger();
    QCOMPARE(rowsSeen, 2);
  }

  void aFloodIsTakenInOneChangeOfTheStore() {
    auto list = std::make_unique<QsoList>();
    // A store and a listener with no window: QSOs reach list only through store, whose listener
    // counts each change.
    QsoStore store(*list, kCacheFileName);
    int changes = 0;
    store.AddChangeListener([&] { ++changes; });
    LiveListener live(store);
    const quint16 port = FreePort();
    LiveSources sources = DefaultLiveSources();
    // Only the second default source is turned on, on the free port.
    sources[1].on = true;
    sources[1].port = port;
    QVERIFY(live.Start(sources).empty());
    // Fewer than the kernel's receive buffer holds: what overflows it is lost before Carteo sees
    // it. On the loopback each is waiting at the socket once sent, before the window's next turn.
    constexpr int kSent = 200;
    for (int i = 0; i < kSent; ++i)
      sender_.writeDatagram(AdifQso(i), QHostAddress::LocalHost, port);
    // Sent again: the duplicates change nothing.
    for (int i = 0; i < kSent; ++i)
      sender_.writeDatagram(AdifQso(i), QHostAddress::LocalHost, port);
    // Both rounds of 200 land in a single change of the store; taken reaches 200 and held reaches
    // 200, with the change count still 1 after both.
    QTRY_COMPARE(list->Count(), kSent);
    QCOMPARE(changes, 1);
    QCOMPARE(live.totals().taken, kSent);
    QTRY_COMPARE(live.totals().held, kSent);
    QCOMPARE(changes, 1);
  }

  void aSourceThatCarteoListenHoldsIsRefused() {
    const quint16 port = FreePort();
    // A carteo --listen process holds the port first, so the dialog refuses it: it stays open, one
    // message names the port, and then the dialog is cancelled.
    ListenProcess listen(port);
    QVERIFY(listen.Listening());
    OpenFrame();
    bool refused = false;
    test::WhenShown<LiveSourcesDialog>([&](LiveSourcesDialog* d) {
      d->onBox(LiveSourceKind::kAdifUdp)->setChecked(true);
      d->portBox(LiveSourceKind::kAdifUdp)->setValue(port);
      d->accept();
      refused = d->isVisible();
      d->reject();
    });
    frame_->action(cmd::kQsoLiveSources)->trigger();
    QVERIFY(refused);
    QCOMPARE(messages_.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(messages_.texts[0])
                 .contains(QStringLiteral("port %1 is in use by another program").arg(port)),
             messages_.texts[0].c_str());
    // Cancelled: nothing is kept, and nothing listens.
    QCOMPARE(profile_->settings().value(QStringLiteral("Live/AdifUdpOn"), 0).toInt(), 0);
    QVERIFY(LivePane()->isHidden());
  }

  void theDialogCountsDatagramsThatWereNoQsosAndAFullListIsToldOnce() {
    const quint16 port = FreePort();
    profile_->WriteInt("Live", "AdifUdpOn", 1);
    profile_->WriteInt("Live", "AdifUdpPort", port);
    OpenFrame();
    // Change returns a result whose ok is checked; the loop appends OLD records until the list
    // holds kCapacity.
    QVERIFY(app_->Store()
                .Change([](QsoList& list) {
                  for (int i = 0; list.Count() < QsoList::kCapacity; ++i) {
                    list.Append({"OLD" + std::to_string(i), "", "", "", "", ""});
                  }
                })
                .ok);
    QStatusBar* bar = frame_->statusBar();
    bar->clearMessage();
    // A text cut inside a field name and a record with no time_on are counted as datagrams that
    // aren't QSOs; AdifQso(1) is then dropped, and the status bar says that the list is full.
    sender_.writeDatagram(QByteArray("<call:4>W1AW<qso_date:8>20240315<ti"),
                          QHostAddress::LocalHost, port);
    sender_.writeDatagram(QByteArray("<call:4>W1AW<qso_date:8>20240315<eor>"),
                          QHostAddress::LocalHost, port);
    sender_.writeDatagram(AdifQso(1), QHostAddress::LocalHost, port);
    QTRY_COMPARE(bar->currentMessage(), QString::fromLatin1(kLiveListFullText));
    bar->clearMessage();
    sender_.writeDatagram(AdifQso(2), QHostAddress::LocalHost, port);
    // The second drop is counted, not told again.
    LiveListener* live = frame_->findChild<LiveListener*>();
    QVERIFY(live != nullptr);
    QTRY_COMPARE(live->totals().dropped, 2);
    QVERIFY(bar->currentMessage() != QString::fromLatin1(kLiveListFullText));
    QString report;
    test::WhenShown<LiveSourcesDialog>([&](LiveSourcesDialog* d) {
      report = d->report()->isHidden() ? QString() : d->report()->text();
      d->reject();
    });
    frame_->action(cmd::kQsoLiveSources)->trigger();
    // The dialog's report puts the QSO totals and the count of datagrams that weren't QSOs on two
    // lines.
    QCOMPARE(report, QStringLiteral("0 QSOs taken, 0 already in the list, 2 dropped as the list "
                                    "was full.\n2 datagrams were not QSOs."));
  }

  void anotherListenerInTheMulticastGroupStillReceives() {
    const QHostAddress group(QStringLiteral("224.0.0.73"));
    // Takes the first interface flagged as loopback, or an invalid one when there is none, which
    // the QVERIFY below then fails.
    const QNetworkInterface loopback = [] {
      for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack)) return i;
      }
      return QNetworkInterface();
    }();
    QVERIFY(loopback.isValid());
    const quint16 port = FreePort();
    // The other program, bound first as WSJT-X's clients bind: shared.
    QUdpSocket other;
    // The other listener binds the port first, with sharing, and joins the group on the loopback.
    QVERIFY(other.bind(QHostAddress::AnyIPv4, port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(other.joinMulticastGroup(group, loopback));

    auto list = std::make_unique<QsoList>();
    QsoStore store(*list, kCacheFileName);
    LiveListener live(store);
    // Only the loopback, so that the test sends nothing on a network.
    live.setMulticastInterfaces({loopback});
    LiveSources sources = DefaultLiveSources();
    // The first source is set to WSJT-X at the group's address and the shared port.
    sources[0] = {LiveSourceKind::kWsjtx, true, "224.0.0.73", port};
    QVERIFY(live.Start(sources).empty());
    QCOMPARE(live.listening(), QStringLiteral("WSJT-X 224.0.0.73:%1").arg(port));

    // Sent on the loopback alone: a socket takes its multicast interface once it is bound.
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    sender.setMulticastInterface(loopback);
    // A datagram to this computer's own address is no datagram to the group: the listener, bound
    // at the group's address, does not take it. Sent first, it is ahead of the group's datagram.
    const QByteArray plain = QByteArray::fromStdString(testing::LoggedAdifDatagram("X", "W1AW"));
    // The plain datagram reaches only the other socket; the group datagram reaches both. So the
    // list holds K1ABC alone, and the other socket gets the plain datagram first and the group
    // datagram second.
    sender.writeDatagram(plain, QHostAddress::LocalHost, port);
    sender.writeDatagram(QByteArray::fromStdString(testing::LoggedAdifDatagram()), group, port);
    QTRY_COMPARE(list->Count(), 1);
    QCOMPARE(TextOf(list->At(0)->call), std::string_view("K1ABC"));
    QTRY_VERIFY(other.hasPendingDatagrams());
    QCOMPARE(other.receiveDatagram().data(), plain);
    QTRY_VERIFY(other.hasPendingDatagrams());
    QCOMPARE(other.receiveDatagram().data(),
             QByteArray::fromStdString(testing::LoggedAdifDatagram()));
  }
};

CARTEO_GUI_TEST_MAIN(LiveWindowTest)
#include "live_window_test.moc"
