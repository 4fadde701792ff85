/*
 * Checks the fixed document strings of the file type, the counter that numbers untitled documents,
 * and the titles made from a path and from a window's place among the windows of one document.
 */
#include "app/doc_template.h"

#include <gtest/gtest.h>

namespace carteo {
namespace {

TEST(DocTemplate, Fields) {
  EXPECT_EQ(GetDocString(DocString::WindowTitle), "");
  EXPECT_EQ(GetDocString(DocString::DocName), "Carteo");
  EXPECT_EQ(GetDocString(DocString::FileNewName), "Carteo");
  EXPECT_EQ(GetDocString(DocString::FilterName), "Carteo Files (*.qsl)");
  EXPECT_EQ(GetDocString(DocString::FilterExt), ".qsl");
  EXPECT_EQ(GetDocString(DocString::RegFileTypeId), "Carteo.Document");
  EXPECT_EQ(GetDocString(DocString::RegFileTypeName), "Carteo Document");
}

// Each DocTemplate keeps its own counter, and the first call gives 1.
TEST(DocTemplate, UntitledNamesCountFromOne) {
  DocTemplate t;
  EXPECT_EQ(t.NextUntitledTitle(), "Carteo1");
  EXPECT_EQ(t.NextUntitledTitle(), "Carteo2");
}

TEST(DocTemplate, Titles) {
  EXPECT_EQ(TitleFromPath("/home/op/my card.qsl"), "my card.qsl");
  EXPECT_EQ(TitleFromPath("plain.qsl"), "plain.qsl");
  // The suffix ":n", with n equal to the index plus one, appears only when the document has more
  // than one window.
  EXPECT_EQ(FrameTitle("Carteo1", 0, 1), "Carteo1");
  EXPECT_EQ(FrameTitle("Carteo1", 0, 2), "Carteo1:1");
  EXPECT_EQ(FrameTitle("Carteo1", 1, 2), "Carteo1:2");
}

}  // namespace
}  // namespace carteo
