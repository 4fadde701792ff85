#include "live/live_listener.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>
#include <algorithm>

#include "formats/adif_datagram.h"
#include "formats/wsjtx_message.h"
#include "live/contact_xml.h"

namespace carteo {

namespace {
// Larger than any UDP payload, so a datagram is never cut.
constexpr qint64 kMaxDatagram = 65536;

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void AppendAdds(std::vector<LiveQso>&& qsos, std::vector<LiveUpdate>& updates) {
  for (LiveQso& q : qsos) updates.push_back({LiveUpdate::Kind::kAdd, {}, std::move(q)});
}
}  // namespace

struct LiveListener::Source {
  LiveSource config;
  QUdpSocket* socket = nullptr;  // a child of the listener
};

LiveListener::LiveListener(QsoStore& store, QObject* parent) : QObject(parent), intake_(store) {
  clock_.start();
  pairingTimer_.setSingleShot(true);
  connect(&pairingTimer_, &QTimer::timeout, this, &LiveListener::TakeDuePairings);
}

LiveListener::~LiveListener() = default;

QList<QNetworkInterface> LiveListener::MulticastInterfaces() const {
  if (multicastInterfaces_) return *multicastInterfaces_;
  QList<QNetworkInterface> out;
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    const auto flags = iface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp)) continue;
    if (flags.testFlag(QNetworkInterface::CanMulticast) ||
        flags.testFlag(QNetworkInterface::IsLoopBack)) {
      out << iface;
    }
  }
  return out;
}

std::vector<LiveStartProblem> LiveListener::Start(const LiveSources& sources) {
  Stop();
  std::vector<LiveStartProblem> problems;
  for (const LiveSource& config : sources) {
    if (!config.on) continue;
    const QString name = Latin1(TraitsOf(config.kind).name);
    const QString at = QString::fromStdString(config.address);
    const QHostAddress address(at);
    const bool multicast = IsMulticastAddress(config.address);
    auto* socket = new QUdpSocket(this);
    // A group is shared, so that another program listening to it keeps receiving; bound at the
    // group's address, it takes no datagram sent to this computer's own addresses. A unicast port
    // is this program's alone: a second program can't bind it beside and receive what is sent.
    const auto mode = multicast ? QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint
                                : QUdpSocket::DontShareAddress;
    const quint16 port = static_cast<quint16>(config.port);
    if (!socket->bind(address, port, mode)) {
      const QString why = socket->error() == QAbstractSocket::AddressInUseError
                              ? tr("port %1 is in use by another program").arg(config.port)
                              : socket->errorString();
      problems.push_back(
          {config.kind,
           tr("Can't listen for %1 on port %2 (%3): %4.").arg(name).arg(config.port).arg(at, why)});
      delete socket;
      continue;
    }
    if (multicast) {
      // The loopback and every interface that is up and can multicast: loggers on this machine
      // send on the loopback, others on the network.
      bool joined = false;
      for (const QNetworkInterface& iface : MulticastInterfaces()) {
        joined = socket->joinMulticastGroup(address, iface) || joined;
      }
      if (!joined) {
        problems.push_back(
            {config.kind, tr("Can't join the multicast group %1 for %2 on port %3: %4")
                              .arg(at, name)
                              .arg(config.port)
                              .arg(socket->errorString())});
        delete socket;
        continue;
      }
    }
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                            QVariant(kReceiveBufferBytes));
    auto source = std::make_unique<Source>();
    source->config = config;
    source->socket = socket;
    Source* added = source.get();
    connect(socket, &QUdpSocket::readyRead, this, [this, added] { Drain(*added); });
    sources_.push_back(std::move(source));
  }
  return problems;
}

void LiveListener::Stop() {
  // What arrived before the end is taken too.
  for (auto& s : sources_) Drain(*s);
  std::vector<LiveQso> waiting;
  pairing_.Flush(waiting);
  pairingTimer_.stop();
  std::vector<LiveUpdate> updates;
  AppendAdds(std::move(waiting), updates);
  Take(std::move(updates));
  for (auto& s : sources_) delete s->socket;
  sources_.clear();
}

QString LiveListener::listening() const {
  QStringList parts;
  for (const auto& s : sources_) {
    const LiveSourceTraits& traits = TraitsOf(s->config.kind);
    parts << QStringLiteral("%1 %2:%3")
                 .arg(Latin1(traits.name), QString::fromStdString(s->config.address))
                 .arg(s->config.port);
  }
  return parts.join(QStringLiteral(", "));
}

void LiveListener::Drain(Source& source) {
  // Qt hears of the next datagrams only after this socket's own readyRead has read some, so each
  // turn reads here; what a never-ending flood leaves makes the socket ready again in the next turn
  // of the event loop, after the window has painted and taken input.
  std::vector<LiveUpdate> updates;
  qint64 bytes = 0;
  for (int n = 0;
       n < kMaxDatagramsPerTurn && bytes < kMaxBytesPerTurn && source.socket->hasPendingDatagrams();
       ++n) {
    const QNetworkDatagram datagram = source.socket->receiveDatagram(kMaxDatagram);
    bytes += datagram.data().size();
    Handle(source, datagram, updates);
  }
  Take(std::move(updates));
}

void LiveListener::Handle(Source& source, const QNetworkDatagram& datagram,
                          std::vector<LiveUpdate>& updates) {
  const QString from =
      QStringLiteral("%1:%2").arg(datagram.senderAddress().toString()).arg(datagram.senderPort());
  LiveRefusal refusal = LiveRefusal::kNone;
  switch (source.config.kind) {
    case LiveSourceKind::kWsjtx:
      refusal = HandleWsjtx(datagram, updates, from);
      break;
    case LiveSourceKind::kAdifUdp: {
      std::vector<LiveQso> qsos;
      refusal = DecodeAdifText(View(datagram.data()), qsos);
      AppendAdds(std::move(qsos), updates);
      break;
    }
    case LiveSourceKind::kN1mm: {
      ContactXmlResult r = DecodeContactXml(datagram.data());
      refusal = r.refusal;
      if (r.update) updates.push_back(std::move(*r.update));
      break;
    }
  }
  if (refusal != LiveRefusal::kNone) {
    ++notQsos_;
    const std::string_view why = LiveRefusalText(refusal);
    const std::string_view name = TraitsOf(source.config.kind).name;
    emit refused(tr("%1 datagram from %2 refused: %3").arg(Latin1(name), from, Latin1(why)));
  }
}

LiveRefusal LiveListener::HandleWsjtx(const QNetworkDatagram& datagram,
                                      std::vector<LiveUpdate>& updates, const QString& from) {
  WsjtxMessage m;
  if (const LiveRefusal r = DecodeWsjtxMessage(View(datagram.data()), m); r != LiveRefusal::kNone) {
    return r;
  }
  // The same program may run twice under different ids, or two programs share an id.
  const std::string sender = from.toStdString() + "/" + m.id;
  std::vector<LiveQso> taken;
  pairing_.Expire(clock_.elapsed(), taken);
  if (m.kind == WsjtxKind::kQsoLogged) {
    pairing_.QsoLogged(sender, std::move(m.qsos.front()), clock_.elapsed(), taken);
  } else if (m.kind == WsjtxKind::kLoggedAdif) {
    pairing_.LoggedAdif(sender, m.qsos, taken);
  }
  AppendAdds(std::move(taken), updates);
  ArmPairingTimer();
  return LiveRefusal::kNone;
}

void LiveListener::Take(std::vector<LiveUpdate> updates) {
  if (updates.empty()) return;
  const LiveOutcome outcome = intake_.Apply(updates);
  if (outcome_) outcome_(outcome);
}

void LiveListener::TakeDuePairings() {
  std::vector<LiveQso> due;
  pairing_.Expire(clock_.elapsed(), due);
  std::vector<LiveUpdate> updates;
  AppendAdds(std::move(due), updates);
  Take(std::move(updates));
  ArmPairingTimer();
}

void LiveListener::ArmPairingTimer() {
  const std::optional<std::int64_t> due = pairing_.NextDue();
  if (!due) {
    pairingTimer_.stop();
    return;
  }
  pairingTimer_.start(static_cast<int>(std::max<std::int64_t>(0, *due - clock_.elapsed())));
}

}  // namespace carteo
