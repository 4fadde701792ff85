#include "qso/transfer_sender.h"

#include <QLocalSocket>

#include "base/little_endian.h"
#include "formats/transfer_framing.h"
#include "qso/transfer_socket.h"

namespace carteo {

namespace {
constexpr int kConnectTimeoutMs = 3000;
}

TransferSendResult SendTransfer(std::uint32_t id, const QByteArray& block, const QString& name,
                                int answerTimeoutMs) {
  TransferSendResult result;
  const QString address = name.isEmpty() ? TransferServerName() : name;
  if (address.isEmpty()) {
    result.error = QStringLiteral("Carteo is not running (there is no runtime folder).");
    return result;
  }
  QLocalSocket socket;
  socket.connectToServer(address);
  if (!socket.waitForConnected(kConnectTimeoutMs)) {
    result.error = QStringLiteral("Carteo is not running (nothing answers at %1).").arg(address);
    return result;
  }
  const std::string message = EncodeTransferMessage(
      id, std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
  socket.write(message.data(), static_cast<qint64>(message.size()));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(answerTimeoutMs)) {
      result.error = QStringLiteral("Carteo did not take the QSOs: %1").arg(socket.errorString());
      return result;
    }
  }
  QByteArray answer;
  while (answer.size() < static_cast<qsizetype>(kTransferAnswerSize)) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(answerTimeoutMs)) {
      result.error =
          QStringLiteral("Carteo did not confirm the QSOs: %1").arg(socket.errorString());
      return result;
    }
    answer += socket.read(static_cast<qint64>(kTransferAnswerSize) - answer.size());
  }
  result.sent = true;
  result.answer = static_cast<std::int32_t>(ReadLE32(answer.constData()));
  socket.disconnectFromServer();
  return result;
}

}  // namespace carteo
