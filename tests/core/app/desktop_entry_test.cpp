/*
 * Checks the text made for a desktop launcher and a MIME package: how the program path is quoted
 * in Exec, how key values are escaped, what the entry and the MIME XML contain, and which files
 * are installed with what kind.
 */
#include "app/desktop_entry.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

TEST(DesktopEntry, ExecArgumentQuoting) {
  struct Case {
    const char* arg;
    const char* expected;
  } cases[] = {
      {"/usr/bin/carteo", "/usr/bin/carteo"},
      {"/opt/my apps/carteo", "\"/opt/my apps/carteo\""},
      {"/opt/100%/carteo", "/opt/100%%/carteo"},
      {"/opt/a\"b$c`d\\e/carteo", "\"/opt/a\\\"b\\$c\\`d\\\\e/carteo\""},
      {"/opt/it's/carteo", "\"/opt/it's/carteo\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteExecArgument(c.arg), c.expected) << c.arg;
}

TEST(DesktopEntry, ValueEscaping) {
  // A backslash is doubled, and newline, tab and carriage return become \n, \t and \r.
  EXPECT_EQ(EscapeDesktopValue("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
}

TEST(DesktopEntry, EntryStartsTheProgramWithTheFile) {
  const std::string text = DesktopEntryText("/opt/my apps/carteo");
  EXPECT_NE(text.find("\nExec=\"/opt/my apps/carteo\" %f\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nMimeType=application/x-carteo-document;\n"), std::string::npos);
  // rfind with start position 0 only matches at the beginning, so this checks that the text opens
  // with the group header.
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
}

TEST(DesktopEntry, MimePackageNamesTheFileType) {
  const std::string xml = MimePackageText();
  EXPECT_NE(xml.find("<mime-type type=\"application/x-carteo-document\">"), std::string::npos);
  EXPECT_NE(xml.find("<comment>Carteo Document</comment>"), std::string::npos);
  EXPECT_NE(xml.find("<glob pattern=\"*.qsl\"/>"), std::string::npos);
}

// The first two files have fixed places. The 48x48 icon may be anywhere in the list but must be an
// AppIcon.
TEST(DesktopEntry, Files) {
  const auto files = DesktopFiles();
  ASSERT_GE(files.size(), 4u);
  EXPECT_EQ(files[0].path, "applications/carteo.desktop");
  EXPECT_EQ(files[1].path, "mime/packages/carteo.xml");
  bool app48 = false;
  for (const auto& f : files) {
    if (f.path == "icons/hicolor/48x48/apps/carteo.png") app48 = f.kind == DesktopFileKind::AppIcon;
  }
  EXPECT_TRUE(app48);
}

}  // namespace
}  // namespace carteo
