#include "app/commands.h"

namespace carteo {

namespace {
struct CommandText {
  int command;
  std::string_view text;
};

constexpr CommandText kStrings[] = {
    {cmd::kFileNew, "Create a new document\nNew"},
    {cmd::kFileOpen, "Open an existing document\nOpen"},
    {cmd::kFileClose, "Close the active document\nClose"},
    {cmd::kFileSave, "Save the active document\nSave"},
    {cmd::kFileSaveAs, "Save the active document with a new name\nSave As"},
    {cmd::kFilePrintSetup, "Change the printer and printing options\nPrint Setup"},
    {cmd::kFilePrint, "Print the active document\nPrint"},
    {cmd::kFilePrintDirect, "Print the active document on the default printer\nQuick Print"},
    {cmd::kFilePrintPreview, "Display full pages\nPrint Preview"},
    {cmd::kFileExportPdf,
     "Write the printed pages of the active document to a PDF file\nExport PDF"},
    {cmd::kFileExportCards,
     "Write one picture of each card to a folder, to send by e-mail\nExport Cards"},
    {cmd::kFilePrintLabels,
     "Print a QSO label for each card, to stick on pre-printed cards\nPrint Labels"},
    {cmd::kFileMru1, "Open this document"},
    {cmd::kFileMru1 + 1, "Open this document"},
    {cmd::kFileMru1 + 2, "Open this document"},
    {cmd::kFileMru1 + 3, "Open this document"},
    {cmd::kEditCut, "Cut the selection and put it on the Clipboard\nCut"},
    {cmd::kEditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
    {cmd::kEditPaste, "Insert Clipboard contents\nPaste"},
    {cmd::kEditUndo, "Undo the last action\nUndo"},
    {cmd::kEditRedo, "Redo the previously undone action\nRedo"},
    {cmd::kWindowNew, "Open another window for the active document\nNew Window"},
    {cmd::kWindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
    {cmd::kWindowCascade, "Arrange windows so they overlap\nCascade Windows"},
    {cmd::kWindowTile, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {cmd::kAppAbout, "Display program information, version number and copyright\nAbout"},
    {cmd::kAppExit, "Quit the application; prompts to save documents\nExit"},
    {cmd::kHelpFinder, "List Help topics\nHelp Topics"},
    {cmd::kContextHelp, "Display help for clicked on buttons, menus and windows\nHelp"},
    {cmd::kHelp, "Display help for current task or command\nHelp"},
    {cmd::kViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {cmd::kViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    {cmd::kViewZoomIn, "Show the page larger\nZoom In"},
    {cmd::kViewZoomOut, "Show the page smaller\nZoom Out"},
    {cmd::kViewFitPage, "Show the whole page in the window\nFit Page"},
    {cmd::kSetPage, "Setup Page Layout\nPage"},
    {cmd::kSetCard, "Setup card color etc\nCard"},
    {cmd::kSetCall, "Setup Call sign\nCall"},
    {cmd::kSetAddress, "Setup name, address\nAddress"},
    {cmd::kSetBlock, "Setup information block\nBlock"},
    {cmd::kSetGraphics, "Setup logos, etc.\nGraphics"},
    {cmd::kSetGreeting, "Setup 73, Pse QSL line\nGreeting"},
    {cmd::kSetExtras, "Setup grids, member numbers, etc.\nExtras"},
    {cmd::kSetQrCode, "Setup the QR code of the card's QSOs for the bureau\nQR Code"},
    {cmd::kSetPictures, "Place pictures on the card: a logo, a photo\nPictures"},
    {cmd::kQsoEdit, "Add/Delete/Edit QSO information\nEdit QSOs"},
    {cmd::kQsoClear, "Remove every QSO from the list\nClear QSOs"},
    {cmd::kQsoImport, "Add the QSOs of a logging program's file to the list\nImport QSOs"},
    {cmd::kQsoExportAdif, "Write the QSO list to an ADIF file, marked as QSL sent\nExport ADIF"},
    {cmd::kQsoPrinted, "List the QSOs printed before, and put a day's back on the list\nPrinted"},
    {cmd::kQsoSortForBureau,
     "Put the list in the order the outgoing QSL bureaus ask for\nSort for the Bureau"},
    {cmd::kQsoBureauBundles, "Show how many cards go into each bureau bundle\nBureau Bundles"},
    {cmd::kQsoLiveSources,
     "Take QSOs from logging programs as they are logged, over UDP\nLive Sources"},
};
}  // namespace

std::string_view CommandString(int command) {
  for (const CommandText& s : kStrings) {
    if (s.command == command) return s.text;
  }
  return {};
}

std::string_view PromptOf(std::string_view commandString) {
  return commandString.substr(0, commandString.find('\n'));
}

std::string_view TipOf(std::string_view commandString) {
  const std::size_t nl = commandString.find('\n');
  return nl == std::string_view::npos ? std::string_view{} : commandString.substr(nl + 1);
}

}  // namespace carteo
