// File Save when the write fails part way or can't start: the file on disk stays as it was, the
// failure comes back with its reason, and the document stays modified under its old path.
#include <gtest/gtest.h>

#include <string>

#include "support/card_fixture.h"
#include "support/temp_dir.h"
#include "support/write_faults.h"

namespace carteo {
namespace {

using testing::CardFixture;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFault;

class TemplateSaveFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(TemplateSaveFault, KeepsThePreviousFileAndTheModifiedFlag) {
  TempDir dir;
  CardFixture f;
  auto doc = f.NewDocument();
  const std::string path = dir.Path("card.qsl");
  std::string previous;
  testing::ExpectEveryCheckHeld(testing::RunUnderWriteFault(
      GetParam(), dir.path(),
      [&] {
        doc->SaveDocument(path);
        previous = ReadFileBytes(path);
      },
      [&]() -> std::string {
        if (previous.empty()) return "the previous file was not written";
        doc->card.m_call = "CHANGED";
        doc->card.m_extras[0].text = "a longer file than before";
        doc->SetModifiedFlag();
        std::string error;
        if (doc->SaveDocument(path, &error)) return "the save reported success";
        std::string wrong;
        if (error.empty()) wrong += "no reason given; ";
        if (!doc->IsModified()) wrong += "the modified flag was cleared; ";
        if (doc->GetPathName() != path) wrong += "the path changed; ";
        if (ReadFileBytes(path) != previous) wrong += "the previous file changed; ";
        if (testing::EntriesOf(dir.path()) != std::vector<std::string>{"card.qsl"}) {
          wrong += "a temporary file was left behind; ";
        }
        return wrong;
      }));
}

INSTANTIATE_TEST_SUITE_P(Faults, TemplateSaveFault, ::testing::ValuesIn(testing::kWriteFaults),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace carteo
