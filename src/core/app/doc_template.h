#pragma once
// The one kind of document the program has: its names, file filter and file type, and the titles
// of its windows.

#include <string>
#include <string_view>

namespace carteo {

// The document string: "\n"-separated fields in the order of DocString.
inline constexpr std::string_view kDocString =
    "\nCarteo\nCarteo\nCarteo Files (*.qsl)\n.qsl\nCarteo.Document\nCarteo Document";
inline constexpr std::string_view kAppTitle = "Carteo";

enum class DocString {
  WindowTitle,
  DocName,
  FileNewName,
  FilterName,
  FilterExt,
  RegFileTypeId,
  RegFileTypeName
};

// One field of kDocString; empty when it is empty or missing.
std::string_view GetDocString(DocString field);

class DocTemplate {
 public:
  // The title of the next new document: the document name and a running number from 1. Only
  // documents made by File New take a number.
  std::string NextUntitledTitle();

 private:
  int untitledCount_ = 0;
};

// The title of a document that has a file: the file's name without its folder.
std::string TitleFromPath(std::string_view path);

// The title of document window `index` (from 0) of `count` windows showing one document: the
// document's title alone for a single window, "title:1", "title:2", ... when there are several.
std::string FrameTitle(std::string_view docTitle, int index, int count);

}  // namespace carteo
