/*
 * Builds the relative paths of the files that register the program with the desktop, and the text
 * of two of them: a desktop entry, a shared-mime-info package and an app icon and a document icon
 * at each size. DesktopFiles gives the paths, while DesktopEntryText and MimePackageText give the
 * contents. Those contents take the title, MIME type and icon names from the headers, and the file
 * type name and extension from the document string. An Exec value passes through QuoteExecArgument
 * and then EscapeDesktopValue, because a reader of the desktop entry first undoes the key's string
 * escapes and only then splits the quoted arguments.
 */
#include "app/desktop_entry.h"

#include "app/doc_template.h"

namespace carteo {

namespace {
// Each size yields two icons, so DesktopFiles returns 2 + 2 × 4 = 10 entries.
constexpr int kIconSizes[] = {16, 32, 48, 128};
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// IconPath(48, "apps", "carteo") gives "icons/hicolor/48x48/apps/carteo.png"; the size folder is
// named width x height.
std::string IconPath(int size, std::string_view context, std::string_view name) {
  const std::string s = std::to_string(size);
  return "icons/hicolor/" + s + "x" + s + "/" + std::string(context) + "/" + std::string(name) +
         ".png";
}
}  // namespace

std::vector<DesktopFile> DesktopFiles() {
  std::vector<DesktopFile> files = {{"applications/carteo.desktop", DesktopFileKind::DesktopEntry},
                                    {"mime/packages/carteo.xml", DesktopFileKind::MimePackage}};
  // Icons follow in size order, with the app icon before the document icon at each size.
  for (int size : kIconSizes) {
    files.push_back({IconPath(size, "apps", kAppIconName), DesktopFileKind::AppIcon, size});
    files.push_back({IconPath(size, "mimetypes", kDocIconName), DesktopFileKind::DocIcon, size});
  }
  return files;
}

std::string QuoteExecArgument(std::string_view arg) {
  std::string doubled;
  for (char c : arg) {
    doubled += c;
    // Percent signs are doubled before the quoting test, so "a%b" has no reserved character and
    // comes back bare as "a%%b".
    if (c == '%') doubled += '%';
  }
  // An empty argument fails the first test and becomes "" in quotes, so it still counts as one
  // argument. A path with a space, such as "/opt/my app/carteo", is quoted.
  if (!doubled.empty() && doubled.find_first_of(kReserved) == std::string::npos) return doubled;
  std::string quoted = "\"";
  for (char c : doubled) {
    // For example, a"b c becomes "a\"b c" in quotes.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// EscapeDesktopValue then doubles that backslash, giving "a\\"b c", which a reader unescapes back
// to the quoted form.
std::string EscapeDesktopValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The " %f" field code hands the program one file to open. The Categories and MimeType lists end
// in ';', as desktop entry lists do.
std::string DesktopEntryText(std::string_view program) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         std::string(kAppTitle) +
         "\n"
         "GenericName=QSL Card Designer\n"
         "Comment=Design and print QSL cards for radio contacts\n"
         "Exec=" +
         EscapeDesktopValue(QuoteExecArgument(program)) +
         " %f\n"
         "Icon=" +
         std::string(kAppIconName) +
         "\n"
         "Terminal=false\n"
         "Categories=Network;HamRadio;\n"
         "MimeType=" +
         std::string(kMimeType) + ";\n";
}

// The glob is "*" followed by the FilterExt field, ".qsl", and the comment is the RegFileTypeName
// field.
std::string MimePackageText() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" +
         std::string(kMimeType) +
         "\">\n"
         "    <comment>" +
         std::string(GetDocString(DocString::RegFileTypeName)) +
         "</comment>\n"
         "    <sub-class-of type=\"text/plain\"/>\n"
         "    <icon name=\"" +
         std::string(kDocIconName) +
         "\"/>\n"
         "    <glob pattern=\"*" +
         std::string(GetDocString(DocString::FilterExt)) +
         "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

}  // namespace carteo
