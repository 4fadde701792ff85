// The cache file when it can't be written: the previous file stays whole, so the next run starts
// from the older list, the failure is reported, and the list in memory keeps its changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "formats/qso_cache.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFault;

class CacheSaveFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(CacheSaveFault, KeepsThePreviousFileAndTheList) {
  TempDir dir;
  auto list = std::make_unique<QsoList>();
  for (const char* call : {"W1AW", "K1ABC", "DL1XYZ"}) list->Append({call, "", "", "", " ", ""});
  const std::string path = dir.Path("CarteoSavedQSOCache.bin");
  std::string previous;
  testing::ExpectEveryCheckHeld(testing::RunUnderWriteFault(
      GetParam(), dir.path(),
      [&] {
        SaveQsoCache(*list, path);
        previous = ReadFileBytes(path);
      },
      [&]() -> std::string {
        if (previous.size() != 4 + 3 * 120) return "the previous file was not written";
        list->Append({"N0NEW", "", "", "", " ", ""});
        std::string error;
        if (SaveQsoCache(*list, path, &error)) return "the save reported success";
        std::string wrong;
        if (error.empty()) wrong += "no reason given; ";
        if (list->Count() != 4) wrong += "the list lost its new record; ";
        if (ReadFileBytes(path) != previous) wrong += "the previous file changed; ";
        if (testing::EntriesOf(dir.path()) != std::vector<std::string>{"CarteoSavedQSOCache.bin"}) {
          wrong += "a temporary file was left behind; ";
        }
        auto reread = std::make_unique<QsoList>();
        LoadQsoCacheIfEmpty(*reread, path);
        if (reread->Count() != 3) wrong += "the previous list does not load; ";
        return wrong;
      }));
}

INSTANTIATE_TEST_SUITE_P(Faults, CacheSaveFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace carteo
