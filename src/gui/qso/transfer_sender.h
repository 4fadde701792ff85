#pragma once
// Sends one QSO transfer message to the user's running Carteo and waits until it has been handled,
// as logging programs do.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "formats/transfer_limits.h"

namespace carteo {

struct TransferSendResult {
  bool sent = false;
  std::int32_t answer = 0;
  QString error;  // why nothing was handed over, for the user
  int tries = 0;  // connections made or tried
};

// `name` defaults to TransferServerName(). Waits at most `answerTimeoutMs` for the answer. While
// Carteo turns the connection away (no room for another sender), tries again with growing pauses
// for `retryMs`.
TransferSendResult SendTransfer(std::uint32_t id, const QByteArray& block,
                                const QString& name = QString(), int answerTimeoutMs = 60000,
                                int retryMs = kTransferRetryMs);

}  // namespace carteo
