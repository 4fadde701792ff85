#pragma once
// The two encodings of the program's 8-bit texts: Windows-1252, which the record and file formats
// hold, and UTF-8, which a log's fields and the texts of a card in any alphabet use.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace carteo {

bool IsValidUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, std::uint32_t codePoint);

// Every byte as its Windows-1252 character; the five bytes that code page leaves undefined keep
// their own code points, so the conversion back gives the same bytes.
std::string Utf8FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text; nothing when a character has no byte there or the text
// is not valid UTF-8.
std::optional<std::string> Windows1252FromUtf8(std::string_view utf8);

// The longest start of `utf8` of at most `maxBytes` bytes that doesn't split a character.
std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes);

// Characters of a UTF-8 text: the bytes that begin one.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace carteo
