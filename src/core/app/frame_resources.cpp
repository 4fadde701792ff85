/*
 * Holds the two menu bars, the accelerator table and the two toolbars as constant arrays, and
 * hands them out as spans over that static storage, so they stay valid for the whole run. Items
 * refer to commands by the numbers in cmd. Number 0 marks both a menu separator and a toolbar gap.
 * The View, QSOs and Help menus are single arrays that both bars point to, so a change to one
 * shows in both. MenuItemText and the two text helpers read the item strings, whose shortcut, when
 * there is one, follows a tab.
 */
#include "app/frame_resources.h"

#include "app/commands.h"

namespace carteo {

namespace {
// A value-initialised item has empty text and command 0, the separator form that MenuItemText
// rejects before searching, so separators never match a command.
constexpr MenuItem kSeparator{};

// The QSOs and Help menus are the same in both menu bars, so the QSO commands work with or
// without a card template open.
constexpr MenuItem kQsoItems[] = {{"&Edit\tCtrl+Q", cmd::kQsoEdit},
                                  {"Clear", cmd::kQsoClear},
                                  {"&Import", cmd::kQsoImport},
                                  {"Export as &ADIF...", cmd::kQsoExportAdif},
                                  {"&Printed...", cmd::kQsoPrinted},
                                  kSeparator,
                                  {"Sort for the &Bureau", cmd::kQsoSortForBureau},
                                  {"Bureau B&undles...", cmd::kQsoBureauBundles},
                                  kSeparator,
                                  {"&Live Sources...", cmd::kQsoLiveSources}};
// Shared by both bars like the QSO items.
constexpr MenuItem kHelpItems[] = {
    {"&Help Topics", cmd::kHelpFinder}, kSeparator, {"&About Carteo...", cmd::kAppAbout}};
// The zoom commands act on the card window in front; without one they are disabled.
constexpr MenuItem kViewItems[] = {{"&Toolbar", cmd::kViewToolbar},
                                   {"&Status Bar", cmd::kViewStatusBar},
                                   kSeparator,
                                   {"Zoom &In\tCtrl++", cmd::kViewZoomIn},
                                   {"Zoom &Out\tCtrl+-", cmd::kViewZoomOut},
                                   {"&Fit Page\tCtrl+0", cmd::kViewFitPage}};

// The File menu while no card template is open holds only commands that need no document.
constexpr MenuItem kMainFile[] = {
    {"&New\tCtrl+N", cmd::kFileNew},
    {"&Open...\tCtrl+O", cmd::kFileOpen},
    kSeparator,
    {"P&rint Setup...", cmd::kFilePrintSetup},
    kSeparator,
    {"Recent File", cmd::kFileMru1},
    kSeparator,
    {"E&xit", cmd::kAppExit},
};

// Adds the commands that act on an open document: closing, saving, printing and the exports.
constexpr MenuItem kDocFile[] = {
    {"&New\tCtrl+N", cmd::kFileNew},
    {"&Open...\tCtrl+O", cmd::kFileOpen},
    {"&Close", cmd::kFileClose},
    {"&Save\tCtrl+S", cmd::kFileSave},
    {"Save &As...", cmd::kFileSaveAs},
    kSeparator,
    {"&Print...\tCtrl+P", cmd::kFilePrint},
    {"Print Pre&view", cmd::kFilePrintPreview},
    {"P&rint Setup...", cmd::kFilePrintSetup},
    {"Export as P&DF...", cmd::kFileExportPdf},
    {"Export Cards as Pic&tures...", cmd::kFileExportCards},
    {"Print &Labels...", cmd::kFilePrintLabels},
    kSeparator,
    {"Recent File", cmd::kFileMru1},
    kSeparator,
    {"E&xit", cmd::kAppExit},
};

constexpr MenuItem kDocEdit[] = {{"&Undo\tCtrl+Z", cmd::kEditUndo},
                                 {"&Redo\tCtrl+Y", cmd::kEditRedo},
                                 kSeparator,
                                 {"Cu&t\tCtrl+X", cmd::kEditCut},
                                 {"&Copy\tCtrl+C", cmd::kEditCopy},
                                 {"&Paste\tCtrl+V", cmd::kEditPaste}};

// Every item except Pictures and QR Code shows a Ctrl shortcut.
constexpr MenuItem kDocSet[] = {
    {"&Page\tCtrl+G", cmd::kSetPage},     {"&Card\tCtrl+D", cmd::kSetCard},
    {"Ca&ll\tCtrl+L", cmd::kSetCall},     {"&Address\tCtrl+A", cmd::kSetAddress},
    {"&Block\tCtrl+B", cmd::kSetBlock},   {"&Greeting\tCtrl+R", cmd::kSetGreeting},
    {"&Extras\tCtrl+E", cmd::kSetExtras}, {"P&ictures...", cmd::kSetPictures},
    {"&QR Code...", cmd::kSetQrCode}};

constexpr MenuItem kDocWindow[] = {{"&New Window", cmd::kWindowNew},
                                   {"&Cascade", cmd::kWindowCascade},
                                   {"&Tile", cmd::kWindowTile},
                                   {"&Arrange Icons", cmd::kWindowArrange}};

// The order of the array is the order of the menus from left to right.
constexpr Menu kMainMenu[] = {
    {"&File", kMainFile}, {"&View", kViewItems}, {"&QSOs", kQsoItems}, {"&Help", kHelpItems}};

constexpr Menu kDocumentMenu[] = {
    {"&File", kDocFile},  {"&Edit", kDocEdit},     {"&View", kViewItems}, {"&Set", kDocSet},
    {"&QSOs", kQsoItems}, {"&Window", kDocWindow}, {"&Help", kHelpItems}};

// The table is kept apart from the shortcuts shown in menu texts. Some commands have two keys
// here, such as Undo with Alt+Backspace and Ctrl+Z, Copy with Ctrl+C and Ctrl+Ins, and Redo with
// Ctrl+Y and Ctrl+Shift+Z.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+A", cmd::kSetAddress},   {"Ctrl+B", cmd::kSetBlock},   {"Ctrl+C", cmd::kEditCopy},
    {"Ctrl+D", cmd::kSetCard},      {"Ctrl+E", cmd::kSetExtras},  {"Ctrl+G", cmd::kSetPage},
    {"Ctrl+H", cmd::kSetGraphics},  {"Ctrl+L", cmd::kSetCall},    {"Ctrl+N", cmd::kFileNew},
    {"Ctrl+O", cmd::kFileOpen},     {"Ctrl+P", cmd::kFilePrint},  {"Ctrl+R", cmd::kSetGreeting},
    {"Ctrl+S", cmd::kFileSave},     {"Ctrl+V", cmd::kEditPaste},  {"Alt+Backspace", cmd::kEditUndo},
    {"Shift+Del", cmd::kEditCut},   {"F1", cmd::kHelp},           {"Shift+F1", cmd::kContextHelp},
    {"F6", cmd::kNextPane},         {"Shift+F6", cmd::kPrevPane}, {"Ctrl+Ins", cmd::kEditCopy},
    {"Shift+Ins", cmd::kEditPaste}, {"Ctrl+X", cmd::kEditCut},    {"Ctrl+Shift+Z", cmd::kEditRedo},
    {"Ctrl+Z", cmd::kEditUndo},     {"Ctrl+Y", cmd::kEditRedo},
};

// These 12 entries hold two gaps, so 10 buttons show in three groups.
constexpr int kStandardButtons[] = {
    cmd::kFileNew,   cmd::kFileOpen,         cmd::kFileSave,  0,
    cmd::kEditCut,   cmd::kEditCopy,         cmd::kEditPaste, 0,
    cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kAppAbout,  cmd::kContextHelp};

// Eight buttons without gaps: the seven Set commands, then the QSO editor.
constexpr int kSettingsButtons[] = {cmd::kSetPage,    cmd::kSetCard,  cmd::kSetCall,
                                    cmd::kSetAddress, cmd::kSetBlock, cmd::kSetGreeting,
                                    cmd::kSetExtras,  cmd::kQsoEdit};
}  // namespace

std::span<const Menu> MainMenu() {
  return kMainMenu;
}
std::span<const Menu> DocumentMenu() {
  return kDocumentMenu;
}
std::span<const Accelerator> Accelerators() {
  return kAccelerators;
}
std::span<const int> StandardToolBar() {
  return kStandardButtons;
}
std::span<const int> SettingsToolBar() {
  return kSettingsButtons;
}

// "&Save\tCtrl+S" gives "Ctrl+S", and "Clear" gives empty.
std::string_view ShownShortcut(std::string_view itemText) {
  const std::size_t tab = itemText.find('\t');
  return tab == std::string_view::npos ? std::string_view{} : itemText.substr(tab + 1);
}

// Without a tab, find returns npos and substr(0, npos) keeps the whole text.
std::string_view ItemLabel(std::string_view itemText) {
  return itemText.substr(0, itemText.find('\t'));
}

// The search is linear, main bar first, and the first item found wins. Commands in both bars, such
// as kFileNew, share the same text in each.
std::string_view MenuItemText(int command) {
  if (command == 0) return {};  // the separators' number
  for (auto menus : {MainMenu(), DocumentMenu()}) {
    for (const Menu& menu : menus) {
      for (const MenuItem& item : menu.items) {
        if (item.command == command) return item.text;
      }
    }
  }
  return {};
}

}  // namespace carteo
