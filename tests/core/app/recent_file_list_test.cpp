/*
 * Checks the recent file list and its menu text. The list keeps the newest path first, holds no
 * more than the size given, moves a repeated path to the top, removes by index and ignores empty
 * paths and out-of-range indexes. The menu text has a number accelerator, doubles ampersands and
 * shortens a path against the current directory and a length limit.
 */
#include "app/recent_file_list.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

using Paths = std::vector<std::string>;

// Traced: five adds into a list of size 4 drop /a.qsl. Re-adding /c.qsl moves it to the front.
// Remove(1) drops /e.qsl, while 7 and -1 are ignored.
TEST(RecentFileList, NewestFirstAtMostFour) {
  RecentFileList list(4);
  for (const char* p : {"/a.qsl", "/b.qsl", "/c.qsl", "/d.qsl", "/e.qsl"}) list.Add(p);
  EXPECT_EQ(list.Entries(), (Paths{"/e.qsl", "/d.qsl", "/c.qsl", "/b.qsl"}));
  list.Add("/c.qsl");
  EXPECT_EQ(list.Entries(), (Paths{"/c.qsl", "/e.qsl", "/d.qsl", "/b.qsl"}));
  list.Remove(1);
  list.Remove(7);
  list.Remove(-1);
  EXPECT_EQ(list.Entries(), (Paths{"/c.qsl", "/d.qsl", "/b.qsl"}));
  list.Add("");
  EXPECT_EQ(list.Entries().size(), 3u);
}

TEST(RecentFileList, AssignSkipsEmptyAndRepeated) {
  RecentFileList list(4);
  // Assign keeps the given order, skips empty and repeated paths, and drops the ones past the size
  // of 4, so /e.qsl is lost.
  list.Assign({"", "/a.qsl", "/a.qsl", "/b.qsl", "", "/c.qsl", "/d.qsl", "/e.qsl"});
  EXPECT_EQ(list.Entries(), (Paths{"/a.qsl", "/b.qsl", "/c.qsl", "/d.qsl"}));
}

TEST(RecentFileList, MenuText) {
  RecentFileList list(4);
  list.Add("/home/op/R&D.qsl");
  list.Add("/home/op/cards/my card.qsl");
  // The number is the index plus one after "&". A path in the current directory shows only its
  // name. A "&" in the path is doubled so it is not read as an accelerator.
  EXPECT_EQ(list.MenuText(0, "/home/op/cards"), "&1 my card.qsl");
  EXPECT_EQ(list.MenuText(1, "/tmp"), "&2 /home/op/R&&D.qsl");
}

// With a limit of 30, a path outside the current directory keeps its first directory, "...", and
// as many trailing parts as fit. For example "/home/.../cards/abcdefghij.qsl" is exactly 30. When
// even the first directory, "..." and the file name are too long, only the name is shown, even
// past the limit. A trailing slash on the current directory, and the root "/", also work.
TEST(RecentFileList, Abbreviate) {
  struct Case {
    const char* path;
    const char* cur;
    const char* expected;
  } cases[] = {
      {"/home/op/a.qsl", "/home/op", "a.qsl"},
      {"/home/op/a.qsl", "/home/op/", "a.qsl"},
      {"/a.qsl", "/", "a.qsl"},
      {"/home/op/a.qsl", "/tmp", "/home/op/a.qsl"},
      {"/home/someone/Documents/cards/2024/my card.qsl", "", "/home/.../2024/my card.qsl"},
      {"/home/x/a_file_name_that_is_far_too_long_for_a_menu.qsl", "",
       "a_file_name_that_is_far_too_long_for_a_menu.qsl"},
      {"/home/someone/Documents/cards/abcdefghij.qsl", "", "/home/.../cards/abcdefghij.qsl"},
      {"/home/someone/Documents/cards/abcdefghijklmnopqrst.qsl", "", "abcdefghijklmnopqrst.qsl"},
  };
  for (const Case& c : cases) EXPECT_EQ(AbbreviatePath(c.path, c.cur, 30), c.expected) << c.path;
}

}  // namespace
}  // namespace carteo
