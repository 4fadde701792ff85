#pragma once
// How the desktop learns about the program and its template files: a desktop entry, a MIME type
// for "*.qsl" and the icons, as files under a data folder ("share" of an installation, or the
// user's own data folder).

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

inline constexpr std::string_view kMimeType = "application/x-carteo-document";
inline constexpr std::string_view kAppIconName = "carteo";
inline constexpr std::string_view kDocIconName = "application-x-carteo-document";

enum class DesktopFileKind { DesktopEntry, MimePackage, AppIcon, DocIcon };

struct DesktopFile {
  std::string path;  // relative to the data folder
  DesktopFileKind kind;
  int iconSize = 0;  // pixels, for the icons
};

// Every file the program places under a data folder, desktop entry and MIME package first.
std::vector<DesktopFile> DesktopFiles();

// The desktop entry that starts `program` with the file to open.
std::string DesktopEntryText(std::string_view program);
// The MIME package that names "*.qsl" files "Carteo Document".
std::string MimePackageText();

// `arg` as one argument of a desktop entry's Exec key, before the key's own escaping: quoted when
// it holds a reserved character, with '"', '`', '$' and '\' escaped inside the quotes, and '%'
// doubled so it is not taken for a field code.
std::string QuoteExecArgument(std::string_view arg);
// A value of a desktop entry key: backslash, line feed, tab and carriage return escaped.
std::string EscapeDesktopValue(std::string_view value);

}  // namespace carteo
