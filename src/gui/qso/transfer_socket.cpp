/*
 * Finds the local socket address that logging programs use to reach Carteo, and checks who may use
 * that socket. On Unix the address is the fixed socket name inside Qt's runtime folder, and
 * NoRuntimeFolderMessage rebuilds Qt's two candidate folders to say why neither can be used. The
 * receiver calls ReceiverAnswers before it replaces a socket file and PeerIsCurrentUser for each
 * connection it accepts. The sender builds its address with TransferServerName and reports the
 * same message when that address is empty.
 */
#include "qso/transfer_socket.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace carteo {

QString TransferServerName() {
#if defined(Q_OS_UNIX)
  // The runtime folder belongs to the user and is closed to everybody else (mode 0700).
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // An empty address tells both the receiver and the sender to report NoRuntimeFolderMessage
  // instead of trying to connect.
  if (dir.isEmpty()) return {};
  return QDir(dir).filePath(QLatin1String(kTransferSocketName));
#else
  return QLatin1String(kTransferSocketName);
#endif
}

#if defined(Q_OS_UNIX)
namespace {
// What keeps `dir` from serving as the private runtime folder, in the order Qt checks it.
QString FolderProblem(const QString& dir) {
  const QFileInfo info(dir);
  if (!info.exists()) return QStringLiteral("can't be made");
  if (!info.isDir()) return QStringLiteral("is not a folder");
  if (info.ownerId() != geteuid()) return QStringLiteral("belongs to another user");
  // This is reached only when the folder exists, is a folder and belongs to the user, so its mode
  // is the remaining cause.
  return QStringLiteral("is open to other users (its mode must be 0700)");
}
}  // namespace

QString NoRuntimeFolderMessage() {
  const passwd* user = getpwuid(geteuid());
  // With no passwd entry for the user, the name shown ends in just "runtime-".
  const QString fallback = QDir::tempPath() + QStringLiteral("/runtime-") +
                           (user != nullptr ? QFile::decodeName(user->pw_name) : QString());
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString first = xdg.isEmpty()
                            ? QStringLiteral("XDG_RUNTIME_DIR is not set")
                            : QStringLiteral("XDG_RUNTIME_DIR %1 %2").arg(xdg, FolderProblem(xdg));
  return QStringLiteral("There is no private runtime folder for Carteo's socket: %1, and %2 %3.")
      .arg(first, fallback, FolderProblem(fallback));
}
#else
QString NoRuntimeFolderMessage() {
  return QStringLiteral("There is no private runtime folder for Carteo's socket.");
}
#endif

bool PeerIsCurrentUser(qintptr fd) {
#if defined(Q_OS_LINUX)
  struct ucred cred = {};
  socklen_t len = sizeof cred;
  // A failed query counts as another user, so Accept drops the connection.
  if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == geteuid();
#elif defined(Q_OS_UNIX)
  uid_t uid = 0;
  gid_t gid = 0;
  if (getpeereid(static_cast<int>(fd), &uid, &gid) != 0) return false;
  return uid == geteuid();
#else
  // There are no peer credentials here, so every peer passes and the socket's access rights are
  // the only check.
  Q_UNUSED(fd);
  return true;
#endif
}

bool ReceiverAnswers(const QString& address) {
  QLocalSocket probe;
  probe.connectToServer(address);
  // A connection within one second means a live receiver; a socket file left behind by a program
  // that has ended does not connect, so Listen may replace it.
  return probe.waitForConnected(1000);
}

}  // namespace carteo
