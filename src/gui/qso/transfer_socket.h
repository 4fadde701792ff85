#pragma once
// Where logging programs find the running Carteo: a local socket with the fixed name
// "Carteo__FRAME_CLASS". On Unix it lies in the user's private runtime folder, so only that user
// reaches it; elsewhere the name is the whole address and the socket is restricted to the user.

#include <QString>

namespace carteo {

inline constexpr char kTransferSocketName[] = "Carteo__FRAME_CLASS";

// The address of the current user's receiver; empty when there is no private folder for it.
QString TransferServerName();

// Why TransferServerName() is empty, naming the folders that were found unsuitable. Qt takes
// $XDG_RUNTIME_DIR, or when that is unset or unsuitable the folder "runtime-" + user name in the
// temporary folder; a folder serves when it is the user's own and closed to everybody else.
QString NoRuntimeFolderMessage();

// Whether a receiver answers at `address` within a second.
bool ReceiverAnswers(const QString& address);

// Whether the peer on the connected local socket `fd` runs as the current user. Platforms that
// can't tell rely on the socket's access rights alone.
bool PeerIsCurrentUser(qintptr fd);

}  // namespace carteo
