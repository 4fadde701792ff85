#include "qso/transfer_receiver.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <vector>

#include "app/app_state.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "qso/transfer_socket.h"
#include "store/transfer_intake.h"

namespace carteo {

struct TransferReceiver::Connection {
  Connection(std::int64_t now, int stallMs, int messageMs) : clock(now, stallMs, messageMs) {}
  TransferMessageReader reader;
  TransferConnectionClock clock;
  QTimer* deadline = nullptr;  // a child of the socket, so it goes with it
  bool queued = false;
};

TransferReceiver::TransferReceiver(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  clock_.start();
  connect(&server_, &QLocalServer::newConnection, this, &TransferReceiver::Accept);
}

TransferReceiver::~TransferReceiver() {
  // The server deletes the sockets with itself; they must not call back into a receiver half gone.
  for (auto& entry : connections_) entry.first->disconnect(this);
}

bool TransferReceiver::Listen(QString* error, const QString& name) {
  const QString address = name.isEmpty() ? TransferServerName() : name;
  auto fail = [error](const QString& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (address.isEmpty()) return fail(NoRuntimeFolderMessage());
  // Listening with restricted access puts the new socket in place by renaming it over any file of
  // that name, so a receiver that still answers there must be found first.
  if (ReceiverAnswers(address)) {
    return fail(tr("Another Carteo is already receiving QSOs at %1.").arg(address));
  }
  QLocalServer::removeServer(address);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(address)) return true;
  // Qt gives only an error number when something else (a folder) takes the socket's place.
  const QString why = QFileInfo(address).isDir() ? tr("a folder of that name is in the way")
                                                 : server_.errorString();
  return fail(tr("Can't open the QSO socket %1: %2.").arg(address, why));
}

TransferReceiver::Handler TransferReceiver::SetHandler(Handler handler) {
  std::swap(handler, handler_);
  return handler;
}

void TransferReceiver::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (!PeerIsCurrentUser(socket->socketDescriptor()) || !MakeRoom()) {
      ++dropped_;
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Qt reads no further ahead than one whole message, so a flood stays in the kernel.
    socket->setReadBufferSize(static_cast<qint64>(kTransferHeaderSize + kMaxTransferBlock));
    auto conn = std::make_unique<Connection>(clock_.elapsed(), stallMs_, messageMs_);
    conn->deadline = new QTimer(socket);
    conn->deadline->setSingleShot(true);
    connect(conn->deadline, &QTimer::timeout, this, [this, socket] { Drop(socket); });
    Arm(*conn);
    connections_.emplace(socket, std::move(conn));
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      ReadFrom(socket);
      const auto it = connections_.find(socket);
      // A message that arrived whole is still handled, even when the sender did not wait.
      if (it != connections_.end() && !it->second->queued) Forget(socket);
    });
    ReadFrom(socket);
  }
}

bool TransferReceiver::MakeRoom() {
  std::vector<QLocalSocket*> sockets;
  std::vector<TransferConnectionView> views;
  sockets.reserve(connections_.size());
  views.reserve(connections_.size());
  for (const auto& [socket, conn] : connections_) {
    sockets.push_back(socket);
    views.push_back({conn->clock.lastActivity(), conn->queued});
  }
  const TransferAdmission admission = AdmitTransferConnection(views, limit_);
  if (admission.close) Drop(sockets[*admission.close]);
  return admission.admit;
}

void TransferReceiver::Arm(Connection& conn) {
  const std::int64_t left = std::max<std::int64_t>(0, conn.clock.Deadline() - clock_.elapsed());
  conn.deadline->start(static_cast<int>(std::min<std::int64_t>(left, INT_MAX)));
}

void TransferReceiver::ReadFrom(QLocalSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  Connection& conn = *it->second;
  if (conn.queued) return;  // the next message waits until this one has been answered
  bool arrived = false;
  while (conn.reader.Wanted() > 0 && socket->bytesAvailable() > 0) {
    const QByteArray bytes = socket->read(static_cast<qint64>(conn.reader.Wanted()));
    if (bytes.isEmpty()) break;
    conn.reader.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    arrived = true;
  }
  switch (conn.reader.state()) {
    case TransferMessageReader::State::kTooLong:
      Drop(socket);
      return;
    case TransferMessageReader::State::kComplete:
      conn.deadline->stop();
      conn.queued = true;
      ready_.push_back(socket);
      HandleQueued();
      return;
    case TransferMessageReader::State::kIncomplete:
      if (arrived) {
        conn.clock.BytesArrived(clock_.elapsed());
        Arm(conn);
      }
      return;
  }
}

void TransferReceiver::HandleQueued() {
  // A handler may wait for input (a repaint, a dialog's refill); messages arriving meanwhile wait.
  if (handling_) return;
  handling_ = true;
  while (!ready_.empty()) {
    QLocalSocket* socket = ready_.front();
    ready_.pop_front();
    Connection& conn = *connections_.at(socket);
    const std::string& block = conn.reader.block();
    const QByteArray bytes(block.data(), static_cast<qsizetype>(block.size()));
    const std::int32_t answer = handler_ ? handler_(conn.reader.id(), bytes) : 0;
    ++handled_;
    conn.reader.Restart();
    conn.queued = false;
    if (socket->state() == QLocalSocket::ConnectedState) {
      const std::string reply = EncodeTransferAnswer(answer);
      socket->write(reply.data(), static_cast<qint64>(reply.size()));
      // Finding the sender gone, the flush disconnects the socket, which forgets the connection.
      socket->flush();
    }
    if (const auto it = connections_.find(socket); it != connections_.end()) {
      if (socket->state() == QLocalSocket::ConnectedState) {
        it->second->clock.Answered(clock_.elapsed());
        Arm(*it->second);
        ReadFrom(socket);
      } else {
        Forget(socket);
      }
    }
    emit messageHandled();
  }
  handling_ = false;
}

void TransferReceiver::Drop(QLocalSocket* socket) {
  ++dropped_;
  socket->abort();
  Forget(socket);
}

void TransferReceiver::Forget(QLocalSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  if (it->second->queued) std::erase(ready_, socket);
  it->second->deadline->stop();
  socket->disconnect(this);
  socket->deleteLater();
  connections_.erase(it);
}

TransferHandlerOverride::TransferHandlerOverride(
    TransferReceiver* receiver,
    const std::function<TransferReceiver::Handler(TransferReceiver::Handler)>& makeHandler)
    : receiver_(receiver) {
  if (receiver_ == nullptr) return;
  previous_ = receiver_->SetHandler(nullptr);
  receiver_->SetHandler(makeHandler(previous_));
}

TransferHandlerOverride::~TransferHandlerOverride() {
  if (receiver_ != nullptr) receiver_->SetHandler(std::move(previous_));
}

TransferReceiver::Handler CopyDataHandler(AppState& app,
                                          std::function<void(const StoreResult&)> saved) {
  return [&app, saved = std::move(saved)](std::uint32_t id, const QByteArray& block) {
    StoreResult result;
    const std::int32_t answer = OnCopyData(app.Store(), app.settings, id, block.constData(),
                                           static_cast<std::size_t>(block.size()), &result);
    if (saved) saved(result);
    return answer;
  };
}

}  // namespace carteo
