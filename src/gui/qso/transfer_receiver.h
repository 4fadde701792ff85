#pragma once
// Receives QSO transfer messages from logging programs on the local socket "Carteo__FRAME_CLASS"
// and hands each whole message to the current handler on the user-interface thread, one message at
// a time, then answers the sender with the handler's result. The main window owns one; the QSO List
// dialog takes the messages over while it is open.

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "formats/transfer_limits.h"
#include "store/qso_store.h"

class QLocalSocket;

namespace carteo {

class AppState;

class TransferReceiver : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<std::int32_t(std::uint32_t id, const QByteArray& block)>;

  explicit TransferReceiver(Handler handler, QObject* parent = nullptr);
  ~TransferReceiver() override;

  // Starts listening at `name` (by default TransferServerName()). A socket left behind by a program
  // that ended without removing it is replaced; a receiver that still answers is not.
  bool Listen(QString* error = nullptr, const QString& name = QString());
  QString serverName() const { return server_.fullServerName(); }

  // Replaces the handler and returns the one it replaced.
  Handler SetHandler(Handler handler);
  // For connections accepted from now on: how long one may bring no byte, and how long after its
  // first byte a message must be whole (kTransferInactivityMs and kTransferMessageMs by default).
  void setStallTimeout(int ms) { stallMs_ = ms; }
  void setMessageTimeout(int ms) { messageMs_ = ms; }
  // How many connections are held at once (kMaxTransferConnections by default).
  void setConnectionLimit(std::size_t limit) { limit_ = limit; }

  // How many messages were handled, and how many connections were dropped unanswered.
  int handledCount() const { return handled_; }
  int droppedCount() const { return dropped_; }

 signals:
  void messageHandled();

 private:
  struct Connection;

  void Accept();
  // Makes room for one more connection; false when every held connection has a whole message.
  bool MakeRoom();
  // Starts the connection's timer for its next deadline.
  void Arm(Connection& conn);
  void ReadFrom(QLocalSocket* socket);
  void Drop(QLocalSocket* socket);
  void Forget(QLocalSocket* socket);
  void HandleQueued();

  QLocalServer server_;
  Handler handler_;
  QElapsedTimer clock_;
  int stallMs_ = kTransferInactivityMs;
  int messageMs_ = kTransferMessageMs;
  std::size_t limit_ = kMaxTransferConnections;
  std::map<QLocalSocket*, std::unique_ptr<Connection>> connections_;
  std::deque<QLocalSocket*> ready_;  // connections holding a whole message, in order of arrival
  bool handling_ = false;
  int handled_ = 0;
  int dropped_ = 0;
};

// While it lives, the messages go to `handler` instead of the receiver's previous handler, which
// `handler` may call on. Restores the previous handler when it ends. `receiver` may be null.
class TransferHandlerOverride {
 public:
  TransferHandlerOverride(
      TransferReceiver* receiver,
      const std::function<TransferReceiver::Handler(TransferReceiver::Handler)>& makeHandler);
  ~TransferHandlerOverride();
  TransferHandlerOverride(const TransferHandlerOverride&) = delete;
  TransferHandlerOverride& operator=(const TransferHandlerOverride&) = delete;

 private:
  TransferReceiver* receiver_;
  TransferReceiver::Handler previous_;
};

// The main window's handling: each message is one change of the application's QSO store;
// `saved` hears how the change went.
TransferReceiver::Handler CopyDataHandler(AppState& app,
                                          std::function<void(const StoreResult&)> saved = {});

}  // namespace carteo
