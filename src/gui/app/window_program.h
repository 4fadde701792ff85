#pragma once
// The windows, the printing and the batch commands that draw pages are a program of their own,
// `carteo-window`, which `carteo` starts for them. The commands that only read and write files
// (the imports, --list, --clear) run in `carteo` itself, which loads Qt's core alone and so starts
// without loading the window system's libraries.

#include <QString>

namespace carteo {

// Replaces this process with the window program, given the same arguments; where a process can't
// be replaced, runs it and returns its exit status. 1, with the reason on standard error, when it
// can't be started.
int StartWindowProgram(int argc, char** argv);

// The program that starts Carteo, for the desktop entry that the window program writes: `carteo`
// next to it in a build folder or where the install put it; the window program itself when neither
// is there.
QString LauncherPath();

}  // namespace carteo
