#pragma once
// Commands that run without a display and open no window (carteo --export-pdf, --import, ...).

#include <optional>

namespace carteo {

// Runs the batch command that argv names and returns its exit status, or nothing when argv names
// none (the program then starts its windows).
std::optional<int> RunBatch(int argc, char** argv);

}  // namespace carteo
