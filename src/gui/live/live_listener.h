#pragma once
// Listens to the live sources that are on, each on a UDP socket of its own, decodes each datagram
// and takes its QSOs into the QSO list (LiveIntake). Each turn of the event loop reads every
// datagram waiting at a socket and takes their QSOs in one change of the store, so a burst waits in
// the socket's buffer for one transaction, not one per datagram; a bound on what one turn reads
// keeps the window painting under a flood that never stops. A unicast port is bound for this
// program alone, so that no other program can bind it beside and take the datagrams; a multicast
// group is bound at the group's address, shared with the other programs in the group. A refused
// datagram leaves the list alone, is reported with its reason and counted.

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

// A source that could not start, and why.
struct LiveStartProblem {
  LiveSourceKind kind;
  QString text;
};

class LiveListener : public QObject {
  Q_OBJECT

 public:
  // At most this much is read from one socket in a turn of the event loop: far more than a burst
  // of small datagrams that the socket's buffer holds, and little enough that a turn stays short.
  static constexpr int kMaxDatagramsPerTurn = 8192;
  static constexpr qint64 kMaxBytesPerTurn = 8 << 20;
  // The receive buffer asked of the system for each socket (which grants at most its own limit),
  // so that a contest logger's burst waits there while the store takes the datagrams before it.
  static constexpr int kReceiveBufferBytes = 8 << 20;

  // QSOs go into the list through `store`.
  explicit LiveListener(QsoStore& store, QObject* parent = nullptr);
  ~LiveListener() override;

  // Listens to the sources that are on, after closing what was open. A port that can't be bound
  // gives a message naming it ("port N is in use by another program" when another program holds
  // it), and the other sources go on; the messages are returned.
  std::vector<LiveStartProblem> Start(const LiveSources& sources);
  // Takes the datagrams that have arrived and the QSOs still waiting for a pairing message, and
  // closes the sockets.
  void Stop();

  // "WSJT-X 127.0.0.1:2237, N1MM 0.0.0.0:12060": what is listening; empty when nothing is.
  QString listening() const;
  // What the live sources brought since the program started.
  const LiveTotals& totals() const { return intake_.Totals(); }
  // Datagrams refused since the program started.
  int notQsos() const { return notQsos_; }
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
  // Handles the datagrams waiting at the source's socket, as one change of the store.
  void Drain(Source& source);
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
  int notQsos_ = 0;
};

}  // namespace carteo
