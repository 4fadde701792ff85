#include "qso/transfer_sender.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include "base/little_endian.h"
#include "formats/transfer_framing.h"
#include "qso/transfer_socket.h"

namespace carteo {

namespace {
constexpr int kConnectTimeoutMs = 3000;

// One try: sends the message on a connection of its own and waits for the answer. Returns false
// when Carteo turned the connection away before it took the message, so that it may be sent again;
// true with `result` filled otherwise.
bool SendOnce(const QString& address, const std::string& message, int answerTimeoutMs,
              TransferSendResult& result) {
  QLocalSocket socket;
  socket.connectToServer(address);
  if (!socket.waitForConnected(kConnectTimeoutMs)) {
    // While the queue of connections that Carteo has yet to accept is full, the connection stays
    // pending; where nothing listens at all, it is refused at once.
    if (socket.state() == QLocalSocket::ConnectingState ||
        socket.error() == QLocalSocket::SocketTimeoutError) {
      socket.abort();
      return false;
    }
    result.error = QStringLiteral("Carteo is not running (nothing answers at %1).").arg(address);
    return true;
  }
  // Carteo closes a connection that it handles no message of without an answer, and answers every
  // message it handles: closed before any answer, the message was not taken.
  const auto turnedAway = [&socket] { return socket.error() == QLocalSocket::PeerClosedError; };
  socket.write(message.data(), static_cast<qint64>(message.size()));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(answerTimeoutMs)) {
      if (turnedAway()) return false;
      result.error = QStringLiteral("Carteo did not take the QSOs: %1").arg(socket.errorString());
      return true;
    }
  }
  QByteArray answer;
  while (answer.size() < static_cast<qsizetype>(kTransferAnswerSize)) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(answerTimeoutMs)) {
      if (answer.isEmpty() && turnedAway()) return false;
      result.error =
          QStringLiteral("Carteo did not confirm the QSOs: %1").arg(socket.errorString());
      return true;
    }
    answer += socket.read(static_cast<qint64>(kTransferAnswerSize) - answer.size());
  }
  result.sent = true;
  result.answer = static_cast<std::int32_t>(ReadLE32(answer.constData()));
  socket.disconnectFromServer();
  return true;
}
}  // namespace

TransferSendResult SendTransfer(std::uint32_t id, const QByteArray& block, const QString& name,
                                int answerTimeoutMs, int retryMs) {
  TransferSendResult result;
  const QString address = name.isEmpty() ? TransferServerName() : name;
  if (address.isEmpty()) {
    result.error = NoRuntimeFolderMessage();
    return result;
  }
  const std::string message = EncodeTransferMessage(
      id, std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
  QElapsedTimer clock;
  clock.start();
  while (true) {
    ++result.tries;
    if (SendOnce(address, message, answerTimeoutMs, result)) return result;
    const std::optional<int> pause = TransferRetryPause(result.tries, clock.elapsed(), retryMs);
    if (!pause) break;
    QThread::msleep(static_cast<unsigned long>(*pause));
  }
  result.error = QStringLiteral("Carteo is busy: it took no QSOs for %1 seconds; try again later.")
                     .arg(retryMs / 1000.0);
  return result;
}

}  // namespace carteo
