// Round trips of template files over many random cards: a card that a template file can carry is
// written, read back and written again, and nothing changes on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/byte_stream.h"
#include "base/fixed_text.h"
#include "formats/template_reader.h"
#include "formats/template_rows.h"
#include "formats/template_writer.h"
#include "support/card_fixture.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::CardFixture;

constexpr int kCards = 2000;

// Every field of the card, row by row, whether or not the writer would write it.
std::string Dump(const CardTemplate& card) {
  std::string out;
  ForEachTemplateRow(card, [&](const TemplateRow& row, const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    out.append(row.key).append("=");
    if constexpr (std::is_same_v<Field, CardPos>) {
      out.append(std::to_string(field.x)).append(" ").append(std::to_string(field.y));
    } else if constexpr (std::is_same_v<Field, Colour>) {
      out.append(std::to_string(field.bgr()));
    } else if constexpr (std::is_arithmetic_v<Field>) {
      out.append(std::to_string(field));
    } else if constexpr (std::is_same_v<Field, TextEncoding>) {
      out.append(std::to_string(static_cast<int>(field)));
    } else {
      out.append(field.view());
    }
    out.append("\n");
  });
  return out;
}

class RandomCards {
 public:
  explicit RandomCards(const CardTemplate& builtIn) : builtIn_(builtIn) {}

  // A card whose every field a template file can carry: texts without line ends or NULs, no
  // longer than the field and than a line leaves after the key; the fields that the writer
  // leaves out at their values of the built-in card, as a reader finds them.
  void Make(CardTemplate& card) {
    card = builtIn_;
    ForEachTemplateRow(card, [&](const TemplateRow& row, auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      if constexpr (std::is_same_v<Field, CardPos>) {
        field = {Number(), Number()};
      } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
        field = static_cast<std::uint8_t>(Below(256));
      } else if constexpr (std::is_same_v<Field, Colour>) {
        field = Colour(static_cast<std::uint32_t>(engine_()));
      } else if constexpr (std::is_arithmetic_v<Field>) {
        field = Number();
      } else if constexpr (std::is_same_v<Field, TextEncoding>) {
        // Random bytes are Windows-1252 texts; UTF-8 cards have tests of their own.
      } else {
        const std::size_t room = TemplateLineReader::kMaxLineLength - row.key.size() - 1;
        field = Text(std::min(sizeof field - 1, room));
      }
    });
    // Mostly a page of one to four cards, sometimes any number at all.
    if (Below(4) != 0) card.m_numCards = 1 + Below(4);
    for (int i = std::max(1, card.m_numCards); i < kCardSlots; ++i) {
      card.m_cardOrigin[i] = builtIn_.m_cardOrigin[i];
    }
    if (Below(4) == 0) card.m_blockLabel = 0;
    // QSOs per card, 1 to 6, half of the cards at the default of one.
    card.m_qsosPerCard = Below(2) == 0 ? 1 : 1 + Below(kMaxQsosPerCard);
    // The QR code is on or off; its position and size stay as built in while it is off, as a
    // reader finds them.
    card.m_qrCode = Below(2);
    if (card.m_qrCode == 0) {
      card.m_qrCodePos = builtIn_.m_qrCodePos;
      card.m_qrCodeSize = builtIn_.m_qrCodeSize;
    }
    for (int i = 0; i < kBlockColumns; ++i) {
      if (Below(3) == 0) card.m_blockFields[i] = builtIn_.m_blockFields[i].view();
    }
    for (int i = 0; i < kPictureSlots; ++i) {
      if (Below(3) == 0) card.m_pictures[i].path = "";
      if (card.m_pictures[i].path.empty()) card.m_pictures[i] = builtIn_.m_pictures[i];
    }
    for (int i = 0; i < kBlockColumns; ++i) {
      if (Below(3) == 0) card.m_blockText[i] = builtIn_.m_blockText[i].view();
    }
    bool anyExtra = false;
    for (int i = 0; i < kExtraLines; ++i) {
      ExtraLine& e = card.m_extras[i];
      if (Below(3) == 0) e.text = "";
      if (e.text.empty()) {
        e = builtIn_.m_extras[i];
      } else {
        anyExtra = true;
      }
    }
    if (!anyExtra) card.m_extraStyle = builtIn_.m_extraStyle;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

  std::int32_t Number() {
    switch (Below(3)) {
      case 0:
        return Below(2001) - 1000;
      case 1:
        return Below(2) == 0 ? INT32_MIN : INT32_MAX;
      default:
        return static_cast<std::int32_t>(engine_());
    }
  }

  // Any bytes but NUL, CR and LF, often blanks at either end; empty now and then.
  std::string Text(std::size_t maxLength) {
    const std::size_t length =
        Below(5) == 0 ? maxLength
                      : static_cast<std::size_t>(Below(static_cast<int>(maxLength) + 1));
    std::string s;
    while (s.size() < length) {
      const int kind = Below(10);
      char c = kind == 0   ? ' '
               : kind == 1 ? static_cast<char>(1 + Below(255))
                           : static_cast<char>(' ' + Below(95));
      if (c == '\r' || c == '\n') c = '=';
      s.push_back(c);
    }
    return s;
  }

  const CardTemplate& builtIn_;
  std::mt19937 engine_{20020315};
};

class TemplateRoundTrip : public ::testing::Test {
 protected:
  TemplateRoundTrip() { SetBuiltInCard(builtIn_, *f_.settings); }

  // The card that a new document gets from `bytes`: the built-in card with the file read over it.
  std::unique_ptr<CardTemplate> Read(std::string_view bytes) {
    auto card = std::make_unique<CardTemplate>(builtIn_);
    MemoryReader in(bytes);
    EXPECT_FALSE(ReadTemplateLines(in, *card).readError);
    return card;
  }

  CardFixture f_;
  CardTemplate builtIn_;
};

TEST_F(TemplateRoundTrip, ACardReadsBackAsItWasWrittenAndWritesTheSameBytes) {
  RandomCards cards(builtIn_);
  auto card = std::make_unique<CardTemplate>();
  for (int n = 0; n < kCards; ++n) {
    cards.Make(*card);
    const std::string written = WriteTemplateText(*card);
    const auto read = Read(written);
    ASSERT_EQ(Dump(*read), Dump(*card)) << "card " << n << ", written as:\n" << written;
    ASSERT_EQ(WriteTemplateText(*read), written) << "card " << n;
  }
}

// Every text at its field's full width, a caption of line breaks that the file writes as two
// characters each: no line is longer than a read takes, and the card reads back whole.
TEST_F(TemplateRoundTrip, TheLongestLinesTheWriterWritesReadBackWhole) {
  auto card = std::make_unique<CardTemplate>(builtIn_);
  ForEachTemplateRow(*card, [&](const TemplateRow& row, auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (requires { Field::kMaxChars; }) {
      const char fill = row.when == WrittenWhen::kCaptionDiffers ? '\n' : 'x';
      field = std::string(Field::kMaxChars, fill);
    }
  });
  const std::string written = WriteTemplateText(*card);
  std::size_t longest = 0;
  for (std::size_t at = 0, end; at < written.size(); at = end + 2) {
    end = written.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    longest = std::max(longest, end - at);
  }
  EXPECT_EQ(longest, std::string_view("Picture 1=").size() + 239);
  EXPECT_LE(longest, TemplateLineReader::kMaxLineLength);
  const auto read = Read(written);
  EXPECT_EQ(Dump(*read), Dump(*card));
}

// Whatever file the reader is given, the card it makes writes a file that reads back to a card
// writing the very same bytes. Files are made of the real keys with random values, random other
// lines, every kind of line end and lines longer than a read takes.
TEST_F(TemplateRoundTrip, AnyFileReadsToACardThatWritesStably) {
  std::vector<std::string> keys;
  ForEachTemplateRow(builtIn_,
                     [&](const TemplateRow& row, const auto&) { keys.emplace_back(row.key); });
  std::mt19937 engine(7300);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); };
  const char* const ends[] = {"\r\n", "\n", "\r", ""};
  const char* const values[] = {
      "0",     "-1",  "4",    "0x", "0xFFFFFFFF", "0XFF",          "12 -34",
      "12-34", "  7", "none", "",   "**END**",    "99999999999999"};
  for (int n = 0; n < kCards; ++n) {
    std::string file;
    for (int lines = below(30); lines > 0; --lines) {
      switch (below(6)) {
        case 0:
          file.append(static_cast<std::size_t>(below(200)), static_cast<char>(1 + below(255)));
          break;
        case 1:
          file.append(keys[below(static_cast<int>(keys.size()))]).append("=");
          file.append(static_cast<std::size_t>(below(130)), static_cast<char>(' ' + below(95)));
          break;
        default:
          file.append(keys[below(static_cast<int>(keys.size()))]).append("=");
          file.append(values[below(std::size(values))]);
          break;
      }
      file.append(ends[below(4)]);
    }
    const std::string first = WriteTemplateText(*Read(file));
    ASSERT_EQ(WriteTemplateText(*Read(first)), first) << "file " << n << ":\n" << file;
  }
}

// A file that names a caption with its built-in text is read over the built-in card, so the
// caption is left out on writing and stays the built-in one when read again. The second file was
// found by fuzzing.
TEST_F(TemplateRoundTrip, ACaptionNamedAsBuiltInIsLeftOutAndReadsBackTheSame) {
  const std::string files[] = {
      "Block Text 2=Date (Z)\r\nBlock Text 3=UTC\r\n",
      testing::ReadFileBytes(CARTEO_TEST_DATA "/card/caption_as_built_in.qsl")};
  for (const std::string& file : files) {
    ASSERT_FALSE(file.empty());
    const std::string first = WriteTemplateText(*Read(file));
    EXPECT_EQ(first.find("Block Text 2="), std::string::npos) << first;
    EXPECT_EQ(WriteTemplateText(*Read(first)), first);
  }
}

}  // namespace
}  // namespace carteo
