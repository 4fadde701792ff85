#pragma once
// The windows, the printing and the batch commands that draw pages are a program of their own,
// `carteo-window`, which `carteo` starts for them. The commands that only read and write files
// (the imports, --list, --clear) run in `carteo` itself, which loads Qt's core alone and so starts
// without loading the window system's libraries.

namespace carteo {

// Replaces this process with the window program, given the same arguments; where a process can't
// be replaced, runs it and returns its exit status. 1, with the reason on standard error, when it
// can't be started.
int StartWindowProgram(int argc, char** argv);

}  // namespace carteo
