#pragma once
// Listens to the live sources that are on, each on a UDP socket of its own, decodes each datagram
// and takes its QSOs into the QSO list (LiveIntake). A flood of datagrams can't freeze the window:
// at most a few are handled per turn of the event loop, and the loop paints and takes input in
// between. A refused datagram leaves the list alone and is reported with its reason.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/live_sources.h"
#include "formats/wsjtx_pairing.h"
#include "store/live_intake.h"

class QUdpSocket;
class QNetworkDatagram;

namespace carteo {

class LiveListener : public QObject {
  Q_OBJECT

 public:
  // Datagrams of one socket handled per turn of the event loop, as one change of the store (a few
  // milliseconds: the cache file is rewritten to the disk), so a turn under a flood stays short.
  static constexpr int kDatagramsPerTurn = 32;

  // QSOs go into the list through `store`.
  explicit LiveListener(QsoStore& store, QObject* parent = nullptr);
  ~LiveListener() override;

  // Listens to the sources that are on, after closing what was open. A port that can't be bound
  // gives a message naming it, and the other sources go on; the messages are returned.
  QStringList Start(const LiveSources& sources);
  // Takes the datagrams that have arrived and the QSOs still waiting for a pairing message, and
  // closes the sockets.
  void Stop();

  // "WSJT-X 127.0.0.1:2237, N1MM 0.0.0.0:12060": what is listening; empty when nothing is.
  QString listening() const;
  // QSOs taken live since the program started.
  int takenCount() const { return intake_.TakenCount(); }
  // The interfaces on which a multicast group is joined: by default the loopback and every
  // interface that is up and can multicast, looked up at each Start.
  void setMulticastInterfaces(QList<QNetworkInterface> interfaces) {
    multicastInterfaces_ = std::move(interfaces);
  }
  // Called with what each datagram did to the list: the QSOs taken once they are saved, or why
  // they could not be.
  void setOutcomeCallback(std::function<void(const LiveOutcome&)> outcome) {
    outcome_ = std::move(outcome);
  }

 signals:
  // A datagram was refused: from where, to which source, and why.
  void refused(const QString& line);

 private:
  struct Source;

  QList<QNetworkInterface> MulticastInterfaces() const;
  // Handles the datagrams waiting at the source's socket, at most `limit`.
  void Drain(Source& source, int limit);
  // Decodes one datagram; its QSOs go into `updates`.
  void Handle(Source& source, const QNetworkDatagram& datagram, std::vector<LiveUpdate>& updates);
  // Decodes a WSJT-X datagram; the QSOs that its pairing releases go into `updates`.
  LiveRefusal HandleWsjtx(const QNetworkDatagram& datagram, std::vector<LiveUpdate>& updates,
                          const QString& from);
  void Take(std::vector<LiveUpdate> updates);
  void TakeDuePairings();
  void ArmPairingTimer();

  LiveIntake intake_;
  std::function<void(const LiveOutcome&)> outcome_;
  std::vector<std::unique_ptr<Source>> sources_;
  WsjtxPairing pairing_;
  QElapsedTimer clock_;
  QTimer pairingTimer_;
  std::optional<QList<QNetworkInterface>> multicastInterfaces_;
};

}  // namespace carteo
