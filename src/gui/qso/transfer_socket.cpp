#include "qso/transfer_socket.h"

#include <QDir>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace carteo {

QString TransferServerName() {
#if defined(Q_OS_UNIX)
  // The runtime folder belongs to the user and is closed to everybody else (mode 0700).
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) return {};
  return QDir(dir).filePath(QLatin1String(kTransferSocketName));
#else
  return QLatin1String(kTransferSocketName);
#endif
}

bool PeerIsCurrentUser(qintptr fd) {
#if defined(Q_OS_LINUX)
  struct ucred cred = {};
  socklen_t len = sizeof cred;
  if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == geteuid();
#elif defined(Q_OS_UNIX)
  uid_t uid = 0;
  gid_t gid = 0;
  if (getpeereid(static_cast<int>(fd), &uid, &gid) != 0) return false;
  return uid == geteuid();
#else
  Q_UNUSED(fd);
  return true;
#endif
}

}  // namespace carteo
