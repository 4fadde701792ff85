#pragma once
// What runs without a display and opens no window: --help, --version, the refusal of an unknown
// option, and the batch commands (carteo --export-pdf, --import, ...).

#include <optional>

#include "app/program_args.h"

namespace carteo {

// Runs one batch command (argv[0] its own switch) and returns its exit status, or nothing when the
// program that asks doesn't carry that command.
using BatchRunner = std::optional<int> (*)(BatchCommand command, int argc, char** argv);

// Answers the arguments when they ask for something that needs no window and `run` carries, and
// returns the exit status; nothing when they are the windowed program's command line or a command
// that `run` leaves to the window program.
std::optional<int> RunBatch(int argc, char** argv, BatchRunner run);

// The commands that read and write files only, with Qt's core alone: --import, --list, --clear.
std::optional<int> RunFileCommand(BatchCommand command, int argc, char** argv);
// Every batch command; the window program's runner.
std::optional<int> RunAnyCommand(BatchCommand command, int argc, char** argv);

}  // namespace carteo
