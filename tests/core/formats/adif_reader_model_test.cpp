// The ADIF reader takes whole lines at once and tags and values a word at a time. Here it is held
// against the reading rules written out plainly, a character at a time over line-by-line reads, on
// generated logs full of what those shortcuts must step aside for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "base/parse_number.h"
#include "formats/adif_reader.h"
#include "support/import_test_support.h"

namespace carteo {
namespace {

using testing::TrickleReader;

// The reading rules written a character at a time: a cursor into the last line read from the
// source, from which tags and values are built with the same NextChar the reader offers. It is the
// slow reference the test holds AdifReader against.
class PlainReader {
 public:
  explicit PlainReader(ImportTextSource& source) : source_(source) {}

  // Returns the next character from 32 to 127, reading further lines as needed, or 0 once the
  // source gives no more lines. position_ indexes the character last returned, or is -1 before a
  // new line's first, which is what lets StepBack work.
  char NextChar() {
    for (;;) {
      if (++position_ >= static_cast<int>(line_.size())) {
        std::string_view text;
        if (!source_.ReadLine(ImportTextSource::kLineChars, text)) {
          // Pins the cursor at the line's end, so it stays there however often the end is met, and
          // a StepBack after the end still leads to another failed read rather than an old
          // character.
          position_ = static_cast<int>(line_.size());
          return 0;
        }
        line_.assign(text);
        // -1 so the increment at the loop's top lands on index 0; an empty line falls straight
        // through to the next read.
        position_ = -1;
        continue;
      }
      const char c = line_[static_cast<std::size_t>(position_)];
      // As a signed char, bytes from 0x80 come out negative, so this one test skips them together
      // with control characters 0 to 31 (NULs included), and 0 can only mean the end.
      if (static_cast<signed char>(c) >= 32) return c;
    }
  }

  // Moves back one index; since position_ sits on the returned character, the next NextChar
  // returns it again. The test calls it only right after a NextChar and never twice in a row.
  void StepBack() { --position_; }

  // Skips text up to the next '<', then collects up to '>'. Fails with raw empty if the end comes
  // first, either before the '<' or inside the tag.
  bool ReadTag(std::string& raw, std::string& name, int& length) {
    raw.clear();
    name.clear();
    char c;
    do {
      if ((c = NextChar()) == 0) return false;
    } while (c != '<');
    raw = "<";
    // Characters past the cap are still read and dropped, so an overlong tag is consumed up to its
    // '>' and the next tag starts clean.
    while ((c = NextChar()) != '>') {
      if (c == 0) {
        raw.clear();
        return false;
      }
      if (raw.size() < 118) raw += c;  // '<' and 117 characters
    }
    raw += '>';
    const std::size_t colon = raw.find(':');
    // The name runs from after '<' to the first colon, or to the closing '>' when no colon was
    // kept, as when the cap cut it off. Example: "<Qso_Date:8>" has its colon at 9 and gives the
    // name QSO_DATE.
    const std::size_t nameEnd = colon == std::string::npos ? raw.size() - 1 : colon;
    for (std::size_t i = 1; i < nameEnd; ++i) {
      name += raw[i] >= 'a' && raw[i] <= 'z' ? static_cast<char>(raw[i] - 'a' + 'A') : raw[i];
    }
    length = 0;
    // The length stays 0 without a colon or when nothing after it parses as a number;
    // ParseLeadingInt decides which forms count.
    if (colon != std::string::npos) {
      if (const auto n = ParseLeadingInt(std::string_view(raw).substr(colon + 1)))
        length = n->value;
    }
    return true;
  }

  // Reads min(length, 79) characters, so a longer declared length leaves the rest unread, and 0 or
  // a negative length gives an empty value with success. Fails if the end comes first.
  bool ReadValue(int length, std::string& value) {
    value.clear();
    for (int i = 0; i < std::min(length, 79); ++i) {
      const char c = NextChar();
      if (c == 0) return false;
      value += c;
    }
    return true;
  }

 private:
  ImportTextSource& source_;
  std::string line_;
  int position_ = -1;
};

// A log with tags of every shape and length, values that hold '<', '>' and ':', separators of every
// length, bytes to skip (also NULs) anywhere, lines longer than a read and files longer than the
// source's internal reads.
std::string MakeLog(std::mt19937& random) {
  // below(k) == 0 has a chance of 1 in k, which is how each rare shape below is weighted.
  const auto below = [&random](unsigned n) { return static_cast<int>(random() % n); };
  static const char* const kNames[] = {"CALL",
                                       "QSO_DATE",
                                       "TIME_ON",
                                       "FREQ",
                                       "BAND",
                                       "MODE",
                                       "RST_SENT",
                                       "TX_PWR",
                                       "QSL_SENT",
                                       "EOR",
                                       "eor",
                                       "EOF",
                                       "COMMENT",
                                       "call",
                                       "Qso_Date",
                                       "GRIDSQUARE",
                                       "MY_GRIDSQUARE",
                                       "STATION_CALLSIGN",
                                       "APP_X_LONGER_NAME"};
  // Characters the reader must skip or take as plain text: control bytes, high bytes, and the '<',
  // '>' and ':' of tag syntax. The first entry reads as an empty C string, so the insertion below
  // turns it into a one-byte NUL.
  static const char* const kOdd[] = {"\0",   "\r",   "\n", "\r\n", "\t", "\x80",
                                     "\xFF", "\x1F", "<",  ">",    ":"};
  // Two logs in three open with a header ending in <EOH>.
  std::string log = below(3) ? "header\r\n<EOH>\r\n" : "";
  // One log in eight has 9000 fields, enough to run past the source's internal reads; the others
  // have 20 to 219.
  const int fields = below(8) == 0 ? 9000 : 20 + below(200);
  for (int f = 0; f < fields; ++f) {
    // One value in six may run to 119 characters, past the 79 a value read keeps; the rest stay
    // under 12.
    const int valueLength = below(6) == 0 ? below(120) : below(12);
    std::string value;
    for (int i = 0; i < valueLength; ++i) {
      value += below(12) == 0 ? "<>: "[below(4)] : static_cast<char>('A' + below(26));
    }
    std::string tag = "<";
    // One tag in forty has a name of 100 to 139 characters, past the 117 the raw tag keeps, so its
    // colon and length fall past the cap.
    tag += below(40) == 0 ? std::string(static_cast<std::size_t>(100 + below(40)), 'N')
                          : kNames[below(std::size(kNames))];
    // Length forms: none, empty, a blank before the digits, a data type, a plus sign with leading
    // zeros, a negative one and one too large for an int; three cases in ten write the plain
    // length.
    switch (below(10)) {
      case 0:
        break;
      case 1:
        tag += ":";
        break;
      case 2:
        tag += ": " + std::to_string(valueLength);
        break;
      case 3:
        tag += ":" + std::to_string(valueLength) + ":S";
        break;
      case 4:
        tag += ":+00" + std::to_string(valueLength);
        break;
      case 5:
        tag += ":-" + std::to_string(valueLength);
        break;
      case 6:
        tag += ":123456789012";
        break;
      default:
        tag += ":" + std::to_string(valueLength);
        break;
    }
    tag += ">";
    std::string field = tag + value;
    if (below(8) == 0) {
      // One field in eight gets an odd character anywhere inside it, also within the tag's name or
      // digits.
      const std::size_t at = static_cast<std::size_t>(below(static_cast<unsigned>(field.size())));
      const std::string_view odd = kOdd[below(std::size(kOdd))];
      field.insert(at, odd.empty() ? std::string_view("\0", 1) : odd);
    }
    log += field;
    log += std::string(static_cast<std::size_t>(below(4) ? below(3) : below(40)), ' ');
    if (below(3) == 0) log += below(2) ? "\r\n" : "\n";
    if (below(12) == 0) log += below(2) ? "<EOR>\r\n" : "<eor>";
  }
  // One log in thirty has a Ctrl-Z in its middle, which both readers must stop at alike.
  if (below(30) == 0) log.insert(log.size() / 2, "\x1A");
  return log;
}

TEST(AdifReader, MatchesTheRulesReadACharacterAtATime) {
  // A fixed seed makes every round's log the same from run to run, so a failing round and step can
  // be replayed.
  std::mt19937 random(20020315);
  for (int round = 0; round < 120; ++round) {
    const std::string log = MakeLog(random);
    // Each log is read once straight from memory and once through TrickleReader, while the model
    // always reads from memory; both passes must give the model's answers.
    for (bool trickle : {false, true}) {
      MemoryReader memory(log);
      TrickleReader slow(log);
      // The cast gives both arms of the conditional the type ByteReader&; the two reader types
      // have no common type otherwise.
      ImportTextSource source(trickle ? static_cast<ByteReader&>(slow) : memory);
      AdifReader reader(source);
      reader.Reset();
      MemoryReader plainIn(log);
      ImportTextSource plainSource(plainIn);
      PlainReader plain(plainSource);
      // Seeded by the round alone, so both passes of a round take the same sequence of steps.
      std::mt19937 steps(static_cast<unsigned>(round));
      bool stepBack = false;
      std::string lastRaw;  // the raw tag stays the same until the next tag, wherever reading goes
      for (int step = 0;; ++step) {
        const std::string where = "round " + std::to_string(round) + ", step " +
                                  std::to_string(step) + (trickle ? ", trickled" : "");
        // Per step: 60 in 100 a tag, 32 a value, 6 a character, and the last 2 a step back if the
        // previous step was a character, otherwise another character.
        const unsigned pick = steps() % 100;
        if (pick < 60) {
          std::string raw, name;
          int length = 0;
          const bool got = reader.ReadTag();
          ASSERT_EQ(got, plain.ReadTag(raw, name, length)) << where;
          if (!got) break;
          ASSERT_EQ(reader.RawTag(), raw) << where;
          ASSERT_EQ(reader.TagName(), name) << where;
          ASSERT_EQ(reader.FieldLength(), length) << where;
          lastRaw = raw;
          stepBack = false;
        } else if (pick < 92) {
          AdifValue value;
          std::string expected;
          const bool got = reader.ReadValue(value);
          // The model reads as many characters as the reader's own FieldLength, which the last tag
          // step already matched to the model's length.
          ASSERT_EQ(got, plain.ReadValue(reader.FieldLength(), expected)) << where;
          ASSERT_EQ(value.view(), expected) << where;
          // A value read must leave the raw tag as it was; before the first tag this holds it
          // empty.
          ASSERT_EQ(reader.RawTag(), lastRaw) << where;
          if (!got) break;
          stepBack = false;
        } else if (pick < 98 || !stepBack) {
          const char c = reader.NextChar();
          ASSERT_EQ(c, plain.NextChar()) << where;
          if (c == 0) break;
          stepBack = true;
        } else {
          reader.StepBack();
          plain.StepBack();
          stepBack = false;
        }
      }
    }
  }
}

}  // namespace
}  // namespace carteo
