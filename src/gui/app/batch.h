#pragma once
// What runs without a display and opens no window: --help, --version, the refusal of an unknown
// option, and the batch commands (carteo --export-pdf, --import, ...).

#include <optional>

namespace carteo {

// Answers the arguments when they ask for something that needs no window and returns the exit
// status, or nothing when they are the windowed program's command line.
std::optional<int> RunBatch(int argc, char** argv);

}  // namespace carteo
