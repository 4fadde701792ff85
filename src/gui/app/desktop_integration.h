#pragma once
// Making "*.qsl" files known to the desktop as "Carteo Document", opened by this program: a
// desktop entry, a MIME package and icons under a data folder, after which the desktop's own
// databases are brought up to date.

#include <QString>

namespace carteo {

// Writes every file under `dataDir` (an installation's "share" folder or the user's data folder),
// with `program` as the program the desktop entry starts. False with the reason on the first
// file that can't be written.
bool WriteDesktopFiles(const QString& dataDir, const QString& program, QString* error);
// Removes those files; false when one that exists can't be removed.
bool RemoveDesktopFiles(const QString& dataDir);
// Runs update-mime-database and update-desktop-database over `dataDir`, those that are installed.
// `wait` holds until they are done.
void UpdateDesktopDatabases(const QString& dataDir, bool wait);
// Whether `dataDir` is one of the data folders the desktop reads (the user's own, or one of
// $XDG_DATA_DIRS); a packager's staging folder is none of them.
bool DesktopReadsDataDir(const QString& dataDir);

// At start: when the desktop knows neither the program's entry nor its MIME package in any of its
// data folders, they are written to the user's own data folder.
void RegisterShellFileTypes();
// -Unregister: removes the files from the user's data folder.
bool UnregisterShellFileTypes();

}  // namespace carteo
