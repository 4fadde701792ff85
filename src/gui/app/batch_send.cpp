/*
 * Sends one block of QSO transfer records through SendTransfer. The block is read from a file, or
 * from standard input for "-". Oversized input is refused and a partial last record only draws a
 * warning.
 */
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "app/batch_commands.h"
#include "app/program_args.h"
#include "formats/qso_transfer.h"
#include "qso/transfer_sender.h"

namespace carteo {

namespace {
void Say(const QString& text) {
  std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int RunSend(int argc, char** argv) {
  QCoreApplication qapp(argc, argv);
  if (argc != 2) {
    std::fputs(CommandUsage(BatchCommand::kSend).c_str(), stderr);
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  QFile file;
  // The comma operator sets the file name before the file is opened.
  const bool opened = source == QLatin1String("-")
                          ? file.open(stdin, QIODevice::ReadOnly)
                          : (file.setFileName(source), file.open(QIODevice::ReadOnly));
  if (!opened) {
    Say(QStringLiteral("%1: %2").arg(source, file.errorString()));
    return 1;
  }
  // One byte more than a message may carry tells a source that is too long; a pipe may deliver
  // its bytes in several reads.
  const qsizetype limit = static_cast<qsizetype>(kMaxTransferBlock) + 1;
  QByteArray block;
  // Reads at most limit bytes in all; an empty read ends the loop, whether at end of file or on an
  // error, which is checked next.
  while (block.size() < limit) {
    const QByteArray part = file.read(limit - block.size());
    if (part.isEmpty()) break;
    block += part;
  }
  if (file.error() != QFileDevice::NoError) {
    Say(QStringLiteral("%1: %2").arg(source, file.errorString()));
    return 1;
  }
  // Exactly kMaxTransferBlock bytes still pass; only the extra byte marks the source as too long.
  if (block.size() > static_cast<qsizetype>(kMaxTransferBlock)) {
    Say(QStringLiteral("%1: more than 1000 records (%2 bytes); send them in several messages.")
            .arg(source)
            .arg(kMaxTransferBlock));
    return 1;
  }
  // Only a warning: the block, remainder included, is still handed to SendTransfer.
  if (const auto rest = block.size() % static_cast<qsizetype>(kTransferRecordSize); rest != 0) {
    Say(QStringLiteral("%1: the last %2 bytes are not a whole 160-byte record and are ignored.")
            .arg(source)
            .arg(rest));
  }
  const TransferSendResult result = SendTransfer(kQsoTransferId, block);
  if (!result.sent) {
    Say(result.error);
    return 1;
  }
  return 0;
}

}  // namespace carteo
