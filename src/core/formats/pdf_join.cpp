#include "formats/pdf_join.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "base/parse_number.h"

namespace carteo {

namespace {

// Object numbers past this are not of a file this program writes; the limit keeps sums in range.
constexpr std::uint64_t kMaxObjects = 1u << 24;
// The cross-reference table writes offsets in ten digits.
constexpr std::size_t kMaxOffset = 9'999'999'999u;
constexpr std::size_t kFree = static_cast<std::size_t>(-1);

bool IsWhite(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c) {
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
         c == '}' || c == '/' || c == '%';
}

bool IsRegular(char c) {
  return !IsWhite(c) && !IsDelimiter(c);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole number of digits only, below `limit`; numbers that reach the 32-bit range are refused.
std::optional<std::uint64_t> ParseUint(std::string_view digits, std::uint64_t limit) {
  const std::optional<std::int32_t> value = ParseDigits(digits);
  if (!value || *value == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  const auto number = static_cast<std::uint64_t>(*value);
  if (number >= limit) return std::nullopt;
  return number;
}

enum class Kind { kName, kNumber, kString, kOpenArray, kCloseArray, kOpenDict, kCloseDict, kWord };

struct Token {
  Kind kind;
  std::size_t begin;  // offsets in the part's bytes
  std::size_t end;
};

// Splits the text of objects into tokens, never past `end`.
class Lexer {
 public:
  Lexer(std::string_view text, std::size_t pos, std::size_t end)
      : text_(text), pos_(pos), end_(std::min(end, text.size())) {}

  // The next token; none at the end or at bytes that are no token.
  std::optional<Token> Next() {
    SkipSpace();
    if (pos_ >= end_) return std::nullopt;
    const std::size_t begin = pos_;
    const char c = text_[pos_++];
    Kind kind = Kind::kWord;
    switch (c) {
      case '/':
        while (pos_ < end_ && IsRegular(text_[pos_])) ++pos_;
        kind = Kind::kName;
        break;
      case '(':
        if (!SkipLiteralString()) return std::nullopt;
        kind = Kind::kString;
        break;
      case '<':
        if (pos_ < end_ && text_[pos_] == '<') {
          ++pos_;
          kind = Kind::kOpenDict;
        } else {
          while (pos_ < end_ && text_[pos_] != '>') ++pos_;
          if (pos_++ >= end_) return std::nullopt;
          kind = Kind::kString;
        }
        break;
      case '>':
        if (pos_ >= end_ || text_[pos_++] != '>') return std::nullopt;
        kind = Kind::kCloseDict;
        break;
      case '[':
        kind = Kind::kOpenArray;
        break;
      case ']':
        kind = Kind::kCloseArray;
        break;
      case '{':
      case '}':
        break;
      case ')':
        return std::nullopt;
      default:
        while (pos_ < end_ && IsRegular(text_[pos_])) ++pos_;
        kind = IsDigit(c) || c == '+' || c == '-' || c == '.' ? Kind::kNumber : Kind::kWord;
        break;
    }
    return Token{kind, begin, pos_};
  }

  std::size_t pos() const { return pos_; }

 private:
  void SkipSpace() {
    while (pos_ < end_) {
      if (text_[pos_] == '%') {
        while (pos_ < end_ && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
      } else if (IsWhite(text_[pos_])) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // Past the ')' that closes a string opened just before; balanced parentheses nest, and a
  // backslash escapes the byte after it.
  bool SkipLiteralString() {
    int depth = 1;
    while (pos_ < end_) {
      const char c = text_[pos_++];
      if (c == '\\') {
        ++pos_;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        return true;
      }
    }
    return false;
  }

  std::string_view text_;
  std::size_t pos_;
  std::size_t end_;
};

struct Object {
  std::size_t begin = 0;      // "N 0 obj"
  std::size_t end = 0;        // where the next object or the cross-reference table starts
  std::size_t headBegin = 0;  // just past "obj"
  std::size_t tail = 0;       // "stream" or "endobj": what follows is copied as it is
  std::size_t tailEnd = 0;    // just past the last "endobj"
  std::vector<Token> head;    // the object's value, or a stream's dictionary
};

struct Part {
  std::string_view text;
  std::size_t firstObject = 0;
  std::map<std::uint32_t, Object> objects;
  std::uint32_t size = 0;
  std::uint32_t root = 0;
  std::optional<std::uint32_t> info;
  std::uint32_t pages = 0;
  std::vector<std::uint32_t> kids;
};

std::string_view TextOf(const Part& part, const Token& token) {
  return part.text.substr(token.begin, token.end - token.begin);
}

// The index past the value that starts at `i`; none when the tokens end inside it.
std::optional<std::size_t> SkipValue(const std::vector<Token>& tokens, std::size_t i) {
  if (i >= tokens.size()) return std::nullopt;
  const Kind kind = tokens[i].kind;
  if (kind == Kind::kOpenArray || kind == Kind::kOpenDict) {
    int depth = 0;
    for (; i < tokens.size(); ++i) {
      const Kind k = tokens[i].kind;
      if (k == Kind::kOpenArray || k == Kind::kOpenDict) ++depth;
      if ((k == Kind::kCloseArray || k == Kind::kCloseDict) && --depth == 0) return i + 1;
    }
    return std::nullopt;
  }
  if (kind == Kind::kCloseArray || kind == Kind::kCloseDict) return std::nullopt;
  if (kind == Kind::kNumber && i + 2 < tokens.size() && tokens[i + 1].kind == Kind::kNumber &&
      tokens[i + 2].kind == Kind::kWord && tokens[i + 2].end - tokens[i + 2].begin == 1) {
    return i + 3;  // "N G R"; an R is checked where a reference is read
  }
  return i + 1;
}

struct Span {
  std::size_t begin;  // token indexes
  std::size_t end;
};

// The value of `key` in the dictionary that the tokens hold.
std::optional<Span> DictValue(const Part& part, const std::vector<Token>& tokens,
                              std::string_view key) {
  if (tokens.empty() || tokens[0].kind != Kind::kOpenDict) return std::nullopt;
  std::size_t i = 1;
  while (i < tokens.size() && tokens[i].kind == Kind::kName) {
    const std::optional<std::size_t> end = SkipValue(tokens, i + 1);
    if (!end) return std::nullopt;
    if (TextOf(part, tokens[i]) == key) return Span{i + 1, *end};
    i = *end;
  }
  return std::nullopt;
}

// The object number of a reference "N 0 R" at token `i`; none for anything else, and for another
// generation.
std::optional<std::uint32_t> RefAt(const Part& part, const std::vector<Token>& tokens,
                                   std::size_t i) {
  if (i + 2 >= tokens.size() || tokens[i].kind != Kind::kNumber ||
      TextOf(part, tokens[i + 1]) != "0" || TextOf(part, tokens[i + 2]) != "R") {
    return std::nullopt;
  }
  const auto number = ParseUint(TextOf(part, tokens[i]), kMaxObjects);
  if (!number) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

std::optional<std::uint32_t> RefValue(const Part& part, const std::vector<Token>& tokens,
                                      std::string_view key) {
  const auto span = DictValue(part, tokens, key);
  if (!span || span->end - span->begin != 3) return std::nullopt;
  return RefAt(part, tokens, span->begin);
}

bool NameValueIs(const Part& part, const std::vector<Token>& tokens, std::string_view key,
                 std::string_view name) {
  const auto span = DictValue(part, tokens, key);
  return span && span->end - span->begin == 1 && TextOf(part, tokens[span->begin]) == name;
}

// The whole number at `pos` after white space, and where it ends.
std::optional<std::pair<std::uint64_t, std::size_t>> NumberAt(std::string_view text,
                                                              std::size_t pos,
                                                              std::uint64_t limit) {
  while (pos < text.size() && IsWhite(text[pos])) ++pos;
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  const auto value = ParseUint(text.substr(pos, end - pos), limit);
  if (!value) return std::nullopt;
  return std::make_pair(*value, end);
}

bool OnlyWhiteFrom(std::string_view text, std::size_t pos) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(pos, text.size())),
                     text.end(), IsWhite);
}

// The in-use entries of the cross-reference table at `xref`: object number to offset.
// `entries` is one past the highest number it lists, and `trailer` where its trailer starts.
std::optional<std::map<std::uint32_t, std::size_t>> ReadXref(std::string_view text,
                                                             std::size_t xref,
                                                             std::uint64_t* entries,
                                                             std::size_t* trailer) {
  if (text.substr(xref, 4) != "xref") return std::nullopt;
  std::map<std::uint32_t, std::size_t> offsets;
  std::size_t pos = xref + 4;
  for (;;) {
    while (pos < text.size() && IsWhite(text[pos])) ++pos;
    if (text.substr(pos, 7) == "trailer") break;
    const auto first = NumberAt(text, pos, kMaxObjects);
    if (!first) return std::nullopt;
    const auto count = NumberAt(text, first->second, kMaxObjects);
    if (!count || first->first + count->first > kMaxObjects) return std::nullopt;
    *entries = std::max(*entries, first->first + count->first);
    pos = count->second;
    while (pos < text.size() && IsWhite(text[pos])) ++pos;
    if (count->first > (text.size() - pos) / 20) return std::nullopt;
    for (std::uint64_t i = 0; i < count->first; ++i, pos += 20) {
      // "oooooooooo ggggg n\r\n": ten digits of offset, five of generation, the kind, two ends.
      const std::string_view entry = text.substr(pos, 20);
      const auto offset = ParseUint(entry.substr(0, 10), xref);
      const auto generation = ParseUint(entry.substr(11, 5), 65536);
      if (entry[10] != ' ' || entry[16] != ' ' || !generation || !IsWhite(entry[18]) ||
          !IsWhite(entry[19])) {
        return std::nullopt;
      }
      if (entry[17] == 'f') continue;
      if (entry[17] != 'n' || !offset || *generation != 0) return std::nullopt;
      if (!offsets.emplace(static_cast<std::uint32_t>(first->first + i), *offset).second) {
        return std::nullopt;
      }
    }
  }
  *trailer = pos + 7;
  return offsets;
}

// Reads the object at `object.begin`, numbered `number`, that ends at `object.end`.
bool ReadObject(const Part& part, std::uint32_t number, Object& object) {
  Lexer lexer(part.text, object.begin, object.end);
  const auto n = lexer.Next();
  const auto generation = lexer.Next();
  const auto obj = lexer.Next();
  if (!n || !generation || !obj || ParseUint(TextOf(part, *n), kMaxObjects) != number ||
      TextOf(part, *generation) != "0" || TextOf(part, *obj) != "obj") {
    return false;
  }
  object.headBegin = obj->end;
  for (;;) {
    const auto token = lexer.Next();
    if (!token) return false;
    const std::string_view text = TextOf(part, *token);
    if (text == "endobj" || text == "stream") {
      object.tail = token->begin;
      break;
    }
    object.head.push_back(*token);
  }
  const auto valueEnd = SkipValue(object.head, 0);
  if (!valueEnd || *valueEnd != object.head.size()) return false;
  // A stream's data is not read: it runs to "endstream" and "endobj" at the object's end.
  std::size_t end = object.end;
  while (end > object.tail && IsWhite(part.text[end - 1])) --end;
  object.tailEnd = end;
  const std::string_view tail = part.text.substr(object.tail, end - object.tail);
  if (tail.substr(0, 6) == "endobj") return tail.size() == 6;
  if (object.head.empty() || object.head[0].kind != Kind::kOpenDict || tail.size() < 6 ||
      tail.substr(tail.size() - 6) != "endobj") {
    return false;
  }
  std::size_t data = tail.size() - 6;
  while (data > 0 && IsWhite(tail[data - 1])) --data;
  return data >= 15 && tail.substr(data - 9, 9) == "endstream";
}

// The catalog, page tree and pages of a part whose objects were read.
bool ReadPageTree(Part& part) {
  const auto catalog = part.objects.find(part.root);
  if (catalog == part.objects.end()) return false;
  const auto pagesRef = RefValue(part, catalog->second.head, "/Pages");
  if (!pagesRef) return false;
  part.pages = *pagesRef;
  const auto pages = part.objects.find(part.pages);
  if (pages == part.objects.end() || part.pages == part.root) return false;
  const std::vector<Token>& tree = pages->second.head;
  const auto kids = DictValue(part, tree, "/Kids");
  const auto count = DictValue(part, tree, "/Count");
  if (!NameValueIs(part, tree, "/Type", "/Pages") || DictValue(part, tree, "/Parent") || !kids ||
      !count || tree[kids->begin].kind != Kind::kOpenArray || count->end - count->begin != 1) {
    return false;
  }
  for (std::size_t i = kids->begin + 1; i + 1 < kids->end; i += 3) {
    const auto kid = RefAt(part, tree, i);
    if (!kid) return false;
    const auto page = part.objects.find(*kid);
    if (page == part.objects.end() || !NameValueIs(part, page->second.head, "/Type", "/Page") ||
        RefValue(part, page->second.head, "/Parent") != part.pages) {
      return false;
    }
    part.kids.push_back(*kid);
  }
  return ParseUint(TextOf(part, tree[count->begin]), kMaxObjects) == part.kids.size();
}

std::optional<Part> ReadPart(std::string_view text) {
  Part part;
  part.text = text;
  if (text.substr(0, 5) != "%PDF-") return std::nullopt;
  // The file ends with its only cross-reference table: "startxref", its offset and "%%EOF".
  const std::size_t startxref = text.rfind("startxref");
  if (startxref == std::string_view::npos) return std::nullopt;
  const auto xref = NumberAt(text, startxref + 9, text.size());
  if (!xref) return std::nullopt;
  std::size_t eof = xref->second;
  while (eof < text.size() && IsWhite(text[eof])) ++eof;
  if (text.substr(eof, 5) != "%%EOF" || !OnlyWhiteFrom(text, eof + 5)) return std::nullopt;
  std::uint64_t entries = 0;
  std::size_t trailerPos = 0;
  const auto offsets = ReadXref(text, xref->first, &entries, &trailerPos);
  if (!offsets || offsets->empty()) return std::nullopt;

  Object trailer;
  Lexer lexer(text, trailerPos, startxref);
  while (const auto token = lexer.Next()) trailer.head.push_back(*token);
  const auto trailerEnd = SkipValue(trailer.head, 0);
  const auto size = DictValue(part, trailer.head, "/Size");
  const auto root = RefValue(part, trailer.head, "/Root");
  if (!trailerEnd || *trailerEnd != trailer.head.size() || !size || size->end - size->begin != 1 ||
      !root || DictValue(part, trailer.head, "/Prev") ||
      DictValue(part, trailer.head, "/Encrypt") || DictValue(part, trailer.head, "/XRefStm")) {
    return std::nullopt;
  }
  const auto sizeValue = ParseUint(TextOf(part, trailer.head[size->begin]), kMaxObjects + 1);
  if (!sizeValue || offsets->rbegin()->first >= *sizeValue || *sizeValue > entries) {
    return std::nullopt;
  }
  part.size = static_cast<std::uint32_t>(*sizeValue);
  part.root = *root;
  if (DictValue(part, trailer.head, "/Info")) {
    part.info = RefValue(part, trailer.head, "/Info");
    if (!part.info) return std::nullopt;
  }

  // Each object runs up to the next one in the file; the last one up to the table.
  std::vector<std::pair<std::size_t, std::uint32_t>> byOffset;
  for (const auto& [number, offset] : *offsets) byOffset.emplace_back(offset, number);
  std::sort(byOffset.begin(), byOffset.end());
  part.firstObject = byOffset.front().first;
  for (std::size_t i = 0; i < byOffset.size(); ++i) {
    const std::size_t end = i + 1 < byOffset.size() ? byOffset[i + 1].first : xref->first;
    Object object;
    object.begin = byOffset[i].first;
    object.end = end;
    if (object.begin == end || !ReadObject(part, byOffset[i].second, object)) return std::nullopt;
    part.objects.emplace(byOffset[i].second, std::move(object));
  }
  // Every reference names an object of the part, of generation 0.
  for (const auto& [number, object] : part.objects) {
    for (std::size_t i = 0; i + 2 < object.head.size(); ++i) {
      if (TextOf(part, object.head[i + 2]) != "R" || object.head[i].kind != Kind::kNumber) continue;
      const auto ref = RefAt(part, object.head, i);
      if (!ref || !part.objects.contains(*ref)) return std::nullopt;
    }
  }
  if (!ReadPageTree(part) || (part.info && (!part.objects.contains(*part.info) ||
                                            *part.info == part.root || *part.info == part.pages))) {
    return std::nullopt;
  }
  return part;
}

// A font subset's name starts with a tag of six capital letters and a plus sign.
bool IsSubsetName(std::string_view name) {
  return name.size() > 8 && name[7] == '+' &&
         std::all_of(name.begin() + 1, name.begin() + 7,
                     [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Renames the subset tags of a later part's fonts to tags that no other part uses: a reader may
// take two subsets that share a tag for one font.
class SubsetTags {
 public:
  void Use(const Part& part) {
    for (const auto& [number, object] : part.objects) {
      for (const Token& token : object.head) {
        const std::string_view name = TextOf(part, token);
        if (token.kind == Kind::kName && IsSubsetName(name)) used_.emplace(name.substr(1, 6));
      }
    }
  }

  // Starts a part: its own tags are new again.
  void NextPart() { renamed_.clear(); }

  // The tag for a later part's subset tag `tag`.
  const std::string& Renamed(std::string_view tag) {
    const auto found = renamed_.find(tag);
    if (found != renamed_.end()) return found->second;
    std::string fresh;
    do {
      fresh.clear();
      for (std::uint64_t n = next_++, i = 0; i < 6; ++i, n /= 26) {
        fresh.push_back(static_cast<char>('A' + n % 26));
      }
    } while (used_.contains(fresh));
    used_.insert(fresh);
    return renamed_.emplace(std::string(tag), std::move(fresh)).first->second;
  }

 private:
  std::set<std::string, std::less<>> used_;
  std::map<std::string, std::string, std::less<>> renamed_;
  std::uint64_t next_ = 0;
};

struct Replacement {
  std::size_t begin;  // byte offsets in the part
  std::size_t end;
  std::string text;
};

// Writes bytes [begin, end) of the part with `replacements`, in order and apart, put in.
void WriteReplaced(std::string& out, const Part& part, std::size_t begin, std::size_t end,
                   const std::vector<Replacement>& replacements) {
  for (const Replacement& r : replacements) {
    out.append(part.text.substr(begin, r.begin - begin));
    out.append(r.text);
    begin = r.end;
  }
  out.append(part.text.substr(begin, end - begin));
}

std::string RefText(std::uint32_t number) {
  return std::to_string(number) + " 0 R";
}

}  // namespace

std::optional<std::string> JoinPdfs(const std::vector<std::string_view>& parts) {
  std::vector<Part> read;
  for (const std::string_view text : parts) {
    auto part = ReadPart(text);
    if (!part) return std::nullopt;
    read.push_back(std::move(*part));
  }
  if (read.empty()) return std::nullopt;
  const Part& first = read.front();

  // New numbers: the first part keeps its own; each later part's objects follow in the order of
  // their numbers, and what named its catalog, information or page tree names the first part's.
  std::vector<std::map<std::uint32_t, std::uint32_t>> numbers(read.size());
  std::uint64_t size = first.size;
  std::vector<std::uint32_t> kids = first.kids;
  for (std::size_t p = 1; p < read.size(); ++p) {
    const Part& part = read[p];
    auto& map = numbers[p];
    map[part.root] = first.root;
    map[part.pages] = first.pages;
    if (part.info) {
      if (!first.info) return std::nullopt;
      map[*part.info] = *first.info;
    }
    for (const auto& entry : part.objects) {
      if (map.emplace(entry.first, static_cast<std::uint32_t>(size)).second) ++size;
    }
    if (size > kMaxObjects) return std::nullopt;
    for (const std::uint32_t kid : part.kids) kids.push_back(map.at(kid));
  }

  std::string out;
  std::vector<std::size_t> offsets(size, kFree);
  out.append(first.text.substr(0, first.firstObject));
  std::vector<std::pair<std::size_t, std::uint32_t>> order;
  for (const auto& [number, object] : first.objects) order.emplace_back(object.begin, number);
  std::sort(order.begin(), order.end());
  for (const auto& [begin, number] : order) {
    const Object& object = first.objects.at(number);
    offsets[number] = out.size();
    if (number != first.pages) {
      out.append(first.text.substr(object.begin, object.end - object.begin));
      continue;
    }
    // The page tree lists every part's pages.
    const auto kidsSpan = DictValue(first, object.head, "/Kids");
    const auto countSpan = DictValue(first, object.head, "/Count");
    std::string kidsText = "[\n";
    for (const std::uint32_t kid : kids) kidsText += RefText(kid) + "\n";
    kidsText += "]";
    std::vector<Replacement> replacements{
        {object.head[kidsSpan->begin].begin, object.head[kidsSpan->end - 1].end, kidsText},
        {object.head[countSpan->begin].begin, object.head[countSpan->end - 1].end,
         std::to_string(kids.size())}};
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
    WriteReplaced(out, first, object.begin, object.end, replacements);
  }

  SubsetTags tags;
  tags.Use(first);
  for (std::size_t p = 1; p < read.size(); ++p) {
    const Part& part = read[p];
    const auto& map = numbers[p];
    tags.NextPart();
    order.clear();
    for (const auto& [number, object] : part.objects) {
      if (number != part.root && number != part.pages && number != part.info) {
        order.emplace_back(object.begin, number);
      }
    }
    std::sort(order.begin(), order.end());
    for (const auto& [begin, number] : order) {
      const Object& object = part.objects.at(number);
      const std::uint32_t renumbered = map.at(number);
      offsets[renumbered] = out.size();
      out += std::to_string(renumbered) + " 0 obj";
      // References and subset tags are rewritten in the object's value only, never in stream data.
      std::vector<Replacement> replacements;
      for (std::size_t i = 0; i < object.head.size(); ++i) {
        const Token& token = object.head[i];
        if (token.kind == Kind::kName && IsSubsetName(TextOf(part, token))) {
          replacements.push_back(
              {token.begin + 1, token.begin + 7, tags.Renamed(TextOf(part, token).substr(1, 6))});
        } else if (token.kind == Kind::kNumber && i + 2 < object.head.size() &&
                   TextOf(part, object.head[i + 2]) == "R") {
          const std::uint32_t target = map.at(*RefAt(part, object.head, i));
          replacements.push_back({token.begin, object.head[i + 2].end, RefText(target)});
          i += 2;
        }
      }
      WriteReplaced(out, part, object.headBegin, object.tailEnd, replacements);
      out += "\n";
    }
  }

  const std::size_t xref = out.size();
  if (xref > kMaxOffset) return std::nullopt;
  out += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
  char entry[32];
  for (std::size_t number = 1; number < size; ++number) {
    if (offsets[number] == kFree) {
      out += "0000000000 65535 f \n";
    } else {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[number]);
      out += entry;
    }
  }
  out += "trailer\n<<\n/Size " + std::to_string(size) + "\n";
  if (first.info) out += "/Info " + RefText(*first.info) + "\n";
  out += "/Root " + RefText(first.root) + "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace carteo
