/*
 * Checks the static menu, toolbar and accelerator tables. It covers the menu bar titles of the
 * main and document frames, and that the shared menus use one item array. It also checks that each
 * command string splits at a newline into a status prompt and a tooltip, that accelerator keys are
 * not repeated, and how a menu label is split from its shortcut.
 */
#include "app/frame_resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/commands.h"

namespace carteo {
namespace {

// Joins the titles, each followed by "|", so a single string comparison checks both order and
// count.
std::string Titles(std::span<const Menu> menus) {
  std::string s;
  for (const Menu& m : menus) s += std::string(m.title) + "|";
  return s;
}

TEST(FrameResources, MenuBars) {
  EXPECT_EQ(Titles(MainMenu()), "&File|&View|&QSOs|&Help|");
  EXPECT_EQ(Titles(DocumentMenu()), "&File|&Edit|&View|&Set|&QSOs|&Window|&Help|");
}

TEST(FrameResources, QsoAndHelpMenusAreTheSameInBoth) {
  for (const char* title : {"&QSOs", "&Help", "&View"}) {
    const Menu* a = nullptr;
    const Menu* b = nullptr;
    for (const Menu& m : MainMenu())
      if (m.title == title) a = &m;
    for (const Menu& m : DocumentMenu())
      if (m.title == title) b = &m;
    ASSERT_TRUE(a && b) << title;
    // Comparing the data pointers proves both bars use the same item array, not two equal copies.
    EXPECT_EQ(a->items.data(), b->items.data()) << title;
  }
}

TEST(FrameResources, EveryMenuCommandHasAPrompt) {
  for (auto menus : {MainMenu(), DocumentMenu()}) {
    for (const Menu& m : menus) {
      for (const MenuItem& item : m.items) {
        // Items with command 0 carry no command string, so they are skipped.
        if (item.command == 0) continue;
        EXPECT_FALSE(PromptOf(CommandString(item.command)).empty()) << item.text;
      }
    }
  }
}

TEST(FrameResources, ToolbarStrings) {
  // A command string is the prompt, a newline, then the tooltip. PromptOf takes the part before
  // the newline and TipOf the part after it. Text with no newline gives an empty tip, and an
  // unknown id gives an empty string.
  EXPECT_EQ(CommandString(cmd::kFileNew), "Create a new document\nNew");
  EXPECT_EQ(CommandString(cmd::kQsoEdit), "Add/Delete/Edit QSO information\nEdit QSOs");
  EXPECT_EQ(PromptOf(CommandString(cmd::kSetGreeting)), "Setup 73, Pse QSL line");
  EXPECT_EQ(TipOf(CommandString(cmd::kContextHelp)), "Help");
  EXPECT_EQ(TipOf("no tip"), "");
  EXPECT_EQ(CommandString(12345), "");
  EXPECT_EQ(StandardToolBar().size(), 12u);
  EXPECT_EQ(SettingsToolBar().size(), 8u);
  for (int c : SettingsToolBar()) EXPECT_FALSE(TipOf(CommandString(c)).empty()) << c;
  // Entries of 0 in the standard toolbar have no string, so they are skipped.
  for (int c : StandardToolBar()) {
    if (c != 0) {
      EXPECT_FALSE(TipOf(CommandString(c)).empty()) << c;
    }
  }
}

TEST(FrameResources, AcceleratorKeysAreUnique) {
  std::set<std::string_view> keys;
  // insert().second is false for a key already in the set. The final count pins the table at 26
  // distinct keys.
  for (const Accelerator& a : Accelerators()) EXPECT_TRUE(keys.insert(a.key).second) << a.key;
  EXPECT_EQ(keys.size(), 26u);
}

TEST(FrameResources, ShortcutSplit) {
  // The shortcut is the text after the tab, and the label is the text before it. Text with no tab
  // is all label.
  EXPECT_EQ(ShownShortcut("&Save\tCtrl+S"), "Ctrl+S");
  EXPECT_EQ(ItemLabel("&Save\tCtrl+S"), "&Save");
  EXPECT_EQ(ShownShortcut("Clear"), "");
  EXPECT_EQ(ItemLabel("Clear"), "Clear");
}

TEST(FrameResources, MenuItemTextOfACommand) {
  // A command with no menu item, and the id 0, both give an empty string.
  EXPECT_EQ(MenuItemText(cmd::kEditRedo), "&Redo\tCtrl+Y");
  EXPECT_EQ(MenuItemText(cmd::kQsoClear), "Clear");
  EXPECT_EQ(MenuItemText(cmd::kHelp), "");
  EXPECT_EQ(MenuItemText(0), "");
}

}  // namespace
}  // namespace carteo
