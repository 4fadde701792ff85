// The window's live sources: QSOs > Live Sources, the profile's keys, the status bar, the QSO List
// dialog taking live QSOs while it is open, a flood of datagrams, and a multicast group shared with
// another listener. Datagrams are sent on the loopback.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/qsettings_profile.h"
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

QByteArray AdifQso(int n) {
  const QByteArray call = "K" + QByteArray::number(n);
  return "<call:" + QByteArray::number(call.size()) + ">" + call + "<eor>";
}

}  // namespace

class LiveWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QSettingsProfile> profile_;
  std::unique_ptr<AppState> app_;
  RecordingMessages messages_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<MainFrame> frame_;
  QUdpSocket sender_;

  void OpenFrame() {
    app_ = std::make_unique<AppState>(*profile_);
    app_->settings.ReadSettings();
    frame_ = std::make_unique<MainFrame>(*app_, *profile_, messages_, prompts_);
    frame_->show();
  }
  QLabel* LivePane() const { return frame_->findChild<QLabel*>(QStringLiteral("livePane")); }

 private slots:
  void init() {
    // A store left by the test before would hold its QSOs; a deleted cache file empties it.
    QFile::remove(QString::fromLatin1(kCacheFileName));
    profile_ = std::make_unique<QSettingsProfile>();
    profile_->settings().clear();
    messages_.texts.clear();
  }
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
    frame_->action(cmd::kQsoLiveSources)->trigger();
    QSettings& s = profile_->settings();
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxOn")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxAddress")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(s.value(QStringLiteral("Live/WsjtxPort")).toInt(), int(port));
    QCOMPARE(s.value(QStringLiteral("Live/N1mmOn")).toInt(), 0);
    QVERIFY(!LivePane()->isHidden());
    QCOMPARE(LivePane()->text(),
             QStringLiteral("Listening: WSJT-X 127.0.0.1:%1. QSOs taken live: 0").arg(port));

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
    profile_->WriteInt("Live", "AdifUdpOn", 1);
    profile_->WriteInt("Live", "AdifUdpPort", port);
    OpenFrame();
    int rowsSeen = -1;
    test::WhenShown<QsoListDialog>([&](QsoListDialog* d) {
      QCOMPARE(d->table()->rowCount(), 0);
      sender_.writeDatagram(AdifQso(1) + AdifQso(2), QHostAddress::LocalHost, port);
      QTRY_COMPARE(d->table()->rowCount(), 2);
      rowsSeen = d->table()->rowCount();
      d->accept();
    });
    frame_->action(cmd::kQsoEdit)->trigger();
    QCOMPARE(rowsSeen, 2);
  }

  void aFloodIsTakenAFewDatagramsATurn() {
    auto list = std::make_unique<QsoList>();
    QsoStore store(*list, kCacheFileName);
    LiveListener live(store);
    const quint16 port = FreePort();
    LiveSources sources = DefaultLiveSources();
    sources[1].on = true;
    sources[1].port = port;
    QVERIFY(live.Start(sources).isEmpty());
    // Fewer than the kernel's receive buffer holds: what overflows it is lost before Carteo sees
    // it.
    constexpr int kSent = 200;
    for (int i = 0; i < kSent; ++i)
      sender_.writeDatagram(AdifQso(i), QHostAddress::LocalHost, port);
    // A timer due at once runs between two turns, while the flood is still being taken.
    int seenByTimer = -1;
    QTimer::singleShot(0, [&] { seenByTimer = list->Count(); });
    QTRY_COMPARE(list->Count(), kSent);
    QVERIFY2(seenByTimer >= 0 && seenByTimer < kSent, qPrintable(QString::number(seenByTimer)));
    QCOMPARE(live.takenCount(), kSent);
  }

  void anotherListenerInTheMulticastGroupStillReceives() {
    const QHostAddress group(QStringLiteral("224.0.0.73"));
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
    QVERIFY(other.bind(QHostAddress::AnyIPv4, port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(other.joinMulticastGroup(group, loopback));

    auto list = std::make_unique<QsoList>();
    QsoStore store(*list, kCacheFileName);
    LiveListener live(store);
    // Only the loopback, so that the test sends nothing on a network.
    live.setMulticastInterfaces({loopback});
    LiveSources sources = DefaultLiveSources();
    sources[0] = {LiveSourceKind::kWsjtx, true, "224.0.0.73", port};
    QVERIFY(live.Start(sources).isEmpty());
    QCOMPARE(live.listening(), QStringLiteral("WSJT-X 224.0.0.73:%1").arg(port));

    // Sent on the loopback alone: a socket takes its multicast interface once it is bound.
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    sender.setMulticastInterface(loopback);
    sender.writeDatagram(QByteArray::fromStdString(testing::LoggedAdifDatagram()), group, port);
    QTRY_COMPARE(list->Count(), 1);
    QTRY_VERIFY(other.hasPendingDatagrams());
    QCOMPARE(other.receiveDatagram().data(),
             QByteArray::fromStdString(testing::LoggedAdifDatagram()));
  }
};

CARTEO_GUI_TEST_MAIN(LiveWindowTest)
#include "live_window_test.moc"
