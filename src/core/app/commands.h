#pragma once
// The program's command numbers and the status-bar prompt and tooltip of each. The numbers are the
// ones the menus, accelerators and toolbars name; the window code binds its actions to them.

#include <string_view>

namespace carteo {

namespace cmd {
inline constexpr int kSetCall = 32771;
inline constexpr int kSetCard = 32772;
inline constexpr int kSetPage = 32773;
inline constexpr int kSetAddress = 32774;
inline constexpr int kSetBlock = 32775;
inline constexpr int kSetGraphics = 32776;  // a key without a handler: it does nothing
inline constexpr int kSetGreeting = 32783;
inline constexpr int kSetExtras = 32785;
inline constexpr int kSetPictures = 32812;
inline constexpr int kQsoEdit = 32788;
inline constexpr int kQsoClear = 32790;
inline constexpr int kQsoImport = 32791;
inline constexpr int kQsoExportAdif = 32792;
inline constexpr int kFileExportPdf = 32793;
inline constexpr int kViewZoomIn = 32794;
inline constexpr int kViewZoomOut = 32795;
inline constexpr int kViewFitPage = 32796;
inline constexpr int kQsoLiveSources = 32800;
inline constexpr int kFilePrintLabels = 32810;
inline constexpr int kQsoPrinted = 32811;
inline constexpr int kSetQrCode = 32816;
inline constexpr int kQsoSortForBureau = 32817;
inline constexpr int kQsoBureauBundles = 32818;
inline constexpr int kFileExportCards = 32819;

inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616;  // the recent files are 57616 to 57619
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kWindowNew = 57648;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
}  // namespace cmd

// The command's string: the status-bar prompt, a line feed, the tooltip. Empty for a number that
// has none.
std::string_view CommandString(int command);
// The part before the line feed, and the part after it (empty when there is no line feed).
std::string_view PromptOf(std::string_view commandString);
std::string_view TipOf(std::string_view commandString);

// The texts of the status bar and of the context-help mode.
inline constexpr std::string_view kIdlePrompt = "For Help, press F1";
inline constexpr std::string_view kContextHelpPrompt = "Select an object on which to get Help";
inline constexpr std::string_view kIndicatorCaps = "CAP";
inline constexpr std::string_view kIndicatorNum = "NUM";
inline constexpr std::string_view kIndicatorScroll = "SCRL";

}  // namespace carteo
