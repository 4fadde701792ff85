#pragma once
// The menus, the accelerator table and the toolbars of the main window, as data: the window code
// builds its menu bar and bars from them.

#include <span>
#include <string_view>

namespace carteo {

// One menu item: its text (with "\t" and the shortcut shown, when there is one) and command.
// A separator has an empty text and command 0.
struct MenuItem {
  std::string_view text;
  int command = 0;
};

struct Menu {
  std::string_view title;
  std::span<const MenuItem> items;
};

// Menu 128, shown while no document is open, and menu 129, shown while one is.
std::span<const Menu> MainMenu();
std::span<const Menu> DocumentMenu();

// One key of the accelerator table; the key in Qt's portable notation ("Ctrl+A", "Shift+Del").
struct Accelerator {
  std::string_view key;
  int command;
};
std::span<const Accelerator> Accelerators();

// Buttons left to right; 0 is a gap.
std::span<const int> StandardToolBar();
std::span<const int> SettingsToolBar();

// The shortcut shown in a menu item's text (after the tab), or empty.
std::string_view ShownShortcut(std::string_view itemText);
// The item's text without the shortcut.
std::string_view ItemLabel(std::string_view itemText);
// The text of the menu item of `command` in either menu bar; empty when no item has it.
std::string_view MenuItemText(int command);

}  // namespace carteo
