// The keys that cards of today add to template files: each is written only when the card uses
// it, so a card that uses none writes the file it always wrote; and texts in any alphabet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "formats/template_reader.h"
#include "formats/template_writer.h"
#include "support/card_fixture.h"

namespace carteo {
namespace {

using testing::CardFixture;
using testing::KeysOf;
using testing::LinesOf;

class TemplateNewKeys : public ::testing::Test {
 protected:
  TemplateNewKeys() { SetBuiltInCard(builtIn_, *f_.settings); }

  CardTemplate Read(std::string_view bytes, const CardTemplate& over) {
    CardTemplate card = over;
    MemoryReader in(bytes);
    EXPECT_FALSE(ReadTemplateLines(in, card).readError);
    return card;
  }

  CardFixture f_;
  CardTemplate builtIn_;
};

TEST_F(TemplateNewKeys, EachKeyIsWrittenOnlyWhenTheCardUsesIt) {
  const std::string plain = WriteTemplateText(builtIn_);
  const struct {
    const char* name;
    std::function<void(CardTemplate&)> use;
    std::vector<std::string> added;
  } cases[] = {
      {"a block field", [](CardTemplate& c) { c.m_blockFields[3] = "BAND"; }, {"Block Field 4"}},
      {"a picture",
       [](CardTemplate& c) { c.m_pictures[1].path = "logo.png"; },
       {"Picture 2", "Picture 2 Pos", "Picture 2 Size"}},
      {"a QR code",
       [](CardTemplate& c) { c.m_qrCode = 1; },
       {"QR Code", "QR Code Pos", "QR Code Size"}},
      {"a text beyond Windows-1252",
       [](CardTemplate& c) {
         StoreCardText(c, c.m_extras[0].text, "Op. \xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9");
       },
       {"Text Encoding", "Extra 1 Text", "Extra 1 Pos", "Extra 1 Centered", "Extra Font",
        "Extra Size", "Extra Color", "Extra Weight", "Extra Italic"}},
      {"a position of an unused picture moved",
       [](CardTemplate& c) {
         c.m_pictures[0].pos = {1, 2};
       },
       {}},
      {"a QR code's size while it is off", [](CardTemplate& c) { c.m_qrCodeSize = 200; }, {}},
  };
  for (const auto& c : cases) {
    CardTemplate card = builtIn_;
    c.use(card);
    const std::string written = WriteTemplateText(card);
    std::vector<std::string> extra;
    for (const std::string& key : KeysOf(written)) {
      const auto keys = KeysOf(plain);
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) extra.push_back(key);
    }
    std::sort(extra.begin(), extra.end());
    std::vector<std::string> want = c.added;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(extra, want) << c.name;
    if (c.added.empty()) {
      EXPECT_EQ(written, plain) << c.name;
    }
    // And the card reads back as it was.
    const CardTemplate read = Read(written, builtIn_);
    EXPECT_EQ(WriteTemplateText(read), written) << c.name;
  }
}

TEST_F(TemplateNewKeys, AnOldFileReadsAndWritesByteForByte) {
  // Windows-1252 bytes (an e acute and a euro sign) in a file without the encoding key.
  const std::string old = WriteTemplateText(builtIn_);
  std::string file = old.substr(0, old.size() - 9);
  file += "Extra 1 Text=Caf\xE9 \x80 5\r\nExtra 1 Pos=275 170\r\nExtra 1 Centered=1\r\n";
  file += "Extra Font=Times New Roman\r\nExtra Size=14\r\nExtra Color=0\r\nExtra Weight=400\r\n";
  file += "Extra Italic=0\r\n**END**\r\n";
  const CardTemplate card = Read(file, builtIn_);
  EXPECT_EQ(card.m_textEncoding, TextEncoding::kWindows1252);
  EXPECT_EQ(card.m_extras[0].text.view(), "Caf\xE9 \x80 5");
  EXPECT_EQ(WriteTemplateText(card), file);
}

TEST_F(TemplateNewKeys, TextsInAnyAlphabetRoundTripInUtf8) {
  // Polish, Czech, Cyrillic and Japanese.
  const std::string names[] = {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x98\x65\xC5\xA1\x69\x63\x65",
                               "\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9", "\xE6\x9D\xB1\xE4\xBA\xAC"};
  CardTemplate card = builtIn_;
  StoreCardText(card, card.m_73Text, "73 de Caf\xC3\xA9");
  for (int i = 0; i < 4; ++i) StoreCardText(card, card.m_extras[i].text, names[i]);
  ASSERT_EQ(card.m_textEncoding, TextEncoding::kUtf8);
  // Converted with the rest when the card went UTF-8.
  EXPECT_EQ(card.m_addrLines[0].view(), builtIn_.m_addrLines[0].view());
  const std::string written = WriteTemplateText(card);
  EXPECT_EQ(LinesOf(written).front(), "Text Encoding=UTF-8");
  EXPECT_NE(written.find("Extra 4 Text=\xE6\x9D\xB1\xE4\xBA\xAC\r\n"), std::string::npos);
  EXPECT_NE(written.find("73 Text=73 de Caf\xC3\xA9\r\n"), std::string::npos);
  const CardTemplate read = Read(written, builtIn_);
  EXPECT_EQ(read.m_textEncoding, TextEncoding::kUtf8);
  EXPECT_EQ(read.m_extras[2].text.view(), names[2]);
  EXPECT_EQ(WriteTemplateText(read), written);

  // Once every text fits Windows-1252 again, the file is written in it, without the key.
  CardTemplate back = read;
  for (int i = 0; i < 4; ++i) StoreCardText(back, back.m_extras[i].text, "");
  const std::string plain = WriteTemplateText(back);
  EXPECT_EQ(plain.find("Text Encoding"), std::string::npos);
  EXPECT_NE(plain.find("73 Text=73 de Caf\xE9\r\n"), std::string::npos);
}

TEST_F(TemplateNewKeys, AWindows1252FileOverAUtf8DefaultCardIsConverted) {
  CardTemplate over = builtIn_;
  StoreCardText(over, over.m_extras[5].text, "\xD0\xAE");
  const CardTemplate card = Read("73 Text=Gr\xFC\xDF\x65\r\n", over);
  EXPECT_EQ(card.m_textEncoding, TextEncoding::kUtf8);
  EXPECT_EQ(card.m_73Text.view(), "Gr\xC3\xBC\xC3\x9F\x65");
  EXPECT_EQ(card.m_extras[5].text.view(), "\xD0\xAE");
}

}  // namespace
}  // namespace carteo
