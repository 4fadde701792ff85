#include "formats/pdf_join.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/numbered.h"

namespace carteo {
namespace {

// A PDF of `objects` (number and what follows "N 0 obj"), with a cross-reference table that gives
// their offsets and a trailer holding `trailer`.
std::string BuildPdf(const std::map<int, std::string>& objects, const std::string& trailer) {
  std::string pdf = "%PDF-1.4\n%\xe2\xe3\n";
  std::map<int, std::size_t> offsets;
  for (const auto& [number, body] : objects) {
    offsets[number] = pdf.size();
    pdf += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  const int size = objects.rbegin()->first + 1;
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
  for (int n = 1; n < size; ++n) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets.count(n) ? offsets[n] : 0);
    pdf += offsets.count(n) ? entry : "0000000000 65535 f \n";
  }
  return pdf + "trailer\n<<\n/Size " + std::to_string(size) + "\n" + trailer + "\n>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
}

// A part as a PDF writer gives it: pages whose content streams show "(<name><page>) Tj" and a font
// of the part, `/Base<name>`, whose subset tag is ABCDEF in every part. The first page's stream
// has its length in an object of its own; its data names "3 0 R", which is not a reference.
std::string PartPdf(const std::string& name, int pages) {
  std::map<int, std::string> objects{
      {1, "<< /Title (" + name + " 5 0 R) >>"},
      {2, "<< /Type /Catalog /Pages 3 0 R >>"},
      {4, "<< /Type /Font /BaseFont /Base" + name + " /FontDescriptor 5 0 R >>"},
      {5, "<< /Type /FontDescriptor /FontName /ABCDEF+Base" + name + " >>"}};
  std::string kids;
  for (int page = 1; page <= pages; ++page) {
    const int n = 3 + 3 * page;
    kids += std::to_string(n) + " 0 R ";
    objects[n] = "<< /Type /Page /Parent 3 0 R /Contents " + std::to_string(n + 1) +
                 " 0 R /Resources << /Font << /F1 4 0 R >> >> >>";
    const std::string data = "(" + name + std::to_string(page) + ") Tj 3 0 R";
    const std::string length =
        page == 1 ? std::to_string(n + 2) + " 0 R" : std::to_string(data.size());
    objects[n + 1] = "<< /Length " + length + " >>\nstream\n" + data + "\nendstream";
    if (page == 1) objects[n + 2] = std::to_string(data.size());
  }
  objects[3] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
  return BuildPdf(objects, "/Info 1 0 R\n/Root 2 0 R");
}

struct ReadPage {
  std::string data;      // the content stream's data
  std::string baseFont;  // of the font the page's resources name F1
  std::string tag;       // that font's subset tag
};

// Reads a joined file back on its own, through its table's offsets: the pages of its page tree in
// order, each checked to name the tree as its parent and its stream's length.
std::vector<ReadPage> ReadBack(const std::string& pdf) {
  std::smatch m;
  const auto find = [&m](const std::string& text, const std::string& pattern) {
    const bool found = std::regex_search(text, m, std::regex(pattern));
    EXPECT_TRUE(found) << pattern << " in " << text;
    return found ? m[1].str() : std::string();
  };
  const std::size_t xref = std::stoul(find(pdf, R"(startxref\n(\d+)\n%%EOF\n$)"));
  EXPECT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0);
  const int size = std::stoi(find(pdf.substr(xref), R"(^xref\n0 (\d+)\n)"));
  EXPECT_EQ(find(pdf.substr(xref), R"(/Size (\d+))"), std::to_string(size));
  const std::size_t entries = pdf.find('\n', xref + 5) + 1;
  const auto object = [&](const std::string& number) {
    const std::size_t offset = std::stoul(pdf.substr(entries + 20 * std::stoul(number), 10));
    const std::string head = number + " 0 obj";
    EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << number;
    return pdf.substr(offset, pdf.find("endobj", offset) - offset);
  };
  const std::string pages =
      find(object(find(pdf.substr(xref), R"(/Root (\d+) 0 R)")), R"(/Pages (\d+) 0 R)");
  const std::string tree = object(pages);
  const std::string kids = find(tree, R"(/Kids\s*\[([^\]]*)\])");
  std::vector<ReadPage> read;
  const std::regex ref(R"((\d+) 0 R)");
  for (auto it = std::sregex_iterator(kids.begin(), kids.end(), ref); it != std::sregex_iterator();
       ++it) {
    const std::string page = object((*it)[1].str());
    EXPECT_EQ(find(page, R"(/Parent (\d+) 0 R)"), pages);
    const std::string stream = object(find(page, R"(/Contents (\d+) 0 R)"));
    const std::size_t data = stream.find("stream\n") + 7;
    ReadPage p;
    p.data = stream.substr(data, stream.find("\nendstream") - data);
    const std::string length = find(stream, R"(/Length (\d+( 0 R)?))");
    EXPECT_EQ(
        m[2].matched ? find(object(find(stream, R"(/Length (\d+))")), R"(obj\n(\d+))") : length,
        std::to_string(p.data.size()));
    const std::string font = object(find(page, R"(/F1 (\d+) 0 R)"));
    p.baseFont = find(font, R"(/BaseFont /(\w+))");
    p.tag = find(object(find(font, R"(/FontDescriptor (\d+) 0 R)")), R"(/FontName /(\w+)\+)");
    read.push_back(p);
  }
  EXPECT_EQ(find(tree, R"(/Count (\d+))"), std::to_string(read.size()));
  return read;
}

TEST(PdfJoin, PagesFollowInThePartsOrderWithTheirOwnResources) {
  const std::vector<std::vector<int>> cases{{2}, {2, 1}, {1, 1, 1}, {1, 2, 2}};
  for (const auto& counts : cases) {
    std::vector<std::string> parts;
    for (std::size_t p = 0; p < counts.size(); ++p) {
      parts.push_back(PartPdf(std::string(1, static_cast<char>('A' + p)), counts[p]));
    }
    const auto joined = JoinPdfs({parts.begin(), parts.end()});
    ASSERT_TRUE(joined) << counts.size() << " parts";
    std::vector<std::string> expected;
    std::map<std::string, std::set<std::string>> tags;  // of each part's font
    for (const ReadPage& page : ReadBack(*joined)) {
      expected.push_back(page.data);
      tags[page.baseFont].insert(page.tag);
      EXPECT_EQ(page.baseFont, "Base" + page.data.substr(1, 1)) << page.data;
    }
    std::vector<std::string> wanted;
    for (std::size_t p = 0; p < counts.size(); ++p) {
      for (int page = 1; page <= counts[p]; ++page) {
        wanted.push_back(
            testing::Numbered("(", std::string(1, static_cast<char>('A' + p)), page, ") Tj 3 0 R"));
      }
    }
    EXPECT_EQ(expected, wanted);
    // One tag for each part's subset, and a different one for every part; the first keeps its own.
    std::set<std::string> all;
    for (const auto& [font, set] : tags) {
      EXPECT_EQ(set.size(), 1u) << font;
      all.insert(set.begin(), set.end());
    }
    EXPECT_EQ(all.size(), counts.size());
    EXPECT_EQ(*tags["BaseA"].begin(), "ABCDEF");
    // The first part's document information stays, strings untouched; a joined file joins again.
    EXPECT_NE(joined->find("/Title (A 5 0 R)"), std::string::npos);
    EXPECT_EQ(joined->find("/Title (B"), std::string::npos);
    const auto again = JoinPdfs({*joined, parts.back()});
    ASSERT_TRUE(again);
    EXPECT_EQ(ReadBack(*again).size(), wanted.size() + static_cast<std::size_t>(counts.back()));
  }
}

// Replaces the first `from` after `after` in `text` by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to,
                     const std::string& after = "") {
  const std::size_t at = text.find(from, text.find(after));
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(PdfJoin, RefusesWhatItDoesNotRead) {
  const std::string good = PartPdf("A", 2);
  const std::size_t xref = good.find("xref\n");
  const std::string update =
      good + "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 12 /Root 2 0 R /Prev " +
      std::to_string(xref) + " >>\nstartxref\n" + std::to_string(good.size()) + "\n%%EOF\n";
  const std::vector<std::pair<const char*, std::string>> cases{
      {"not a PDF", "hello"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a cross-reference stream",
       Replaced(good, "startxref\n" + std::to_string(xref), "startxref\n13")},
      {"an object of generation 1", Replaced(good, "00000 n", "00001 n", "xref")},
      {"a reference of generation 1", Replaced(good, "/F1 4 0 R", "/F1 4 1 R")},
      {"a reference to no object", Replaced(good, "/F1 4 0 R", "/F1 40 0 R")},
      {"an offset past the table", Replaced(good, "0000000013", "0000099999", "xref")},
      {"an offset that is not its object's", Replaced(good, "0000000013", "0000000014", "xref")},
      {"no page tree", Replaced(good, "/Pages 3 0 R", "/Outlines 3 0 R")},
      {"a kid that is not a page", Replaced(good, "/Kids [6 0 R", "/Kids [4 0 R")},
      {"a nested page tree", Replaced(good, "/Type /Page /Parent", "/Type /Pages /Parent")},
      {"a page of another parent", Replaced(good, "/Parent 3 0 R", "/Parent 2 0 R")},
      {"a wrong page count", Replaced(good, "/Count 2", "/Count 3")},
      {"an unterminated string", Replaced(good, "/Title (A", "/Title ((A")},
      {"a stream without its end", Replaced(good, "endstream", "endstreaX")},
      {"an incremental update", update},
      {"bytes after the end", good + "junk"},
      {"a size short of the table", Replaced(good, "/Size 11", "/Size 5")},
  };
  for (const auto& [name, bad] : cases) {
    EXPECT_FALSE(JoinPdfs({good, bad})) << name;
    EXPECT_FALSE(JoinPdfs({bad, good})) << name;
  }
  EXPECT_FALSE(JoinPdfs({}));
}

}  // namespace
}  // namespace carteo
