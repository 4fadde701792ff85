#pragma once
// The batch commands, each `int Run...(int argc, char** argv)` with argv[0] its own switch.

namespace carteo {

// Prints the default card of the user's profile as a template file to standard output.
int RunPrintDefaultCard(int argc, char** argv);
// Writes the desktop entry, the MIME type of template files and the icons under a data folder
// (what `cmake --install` does): --install-desktop-files DATADIR PROGRAM.
int RunInstallDesktopFiles(int argc, char** argv);

}  // namespace carteo
