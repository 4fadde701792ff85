/*
 * Composes a MIME mail as one string: a multipart/mixed message with a quoted-printable text part
 * and a base64 attachment. Headers are encoded only where their text is not plain ASCII.
 * ComposeMail drives the helpers, MailDate turns a UTC stamp into the Date header's form, and
 * IsMailAddress checks a recipient. Every line ends with CRLF.
 */
#include "formats/mail_message.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace carteo {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Chooses only the text part's charset label; the body is quoted-printable either way.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every three bytes, or a trailing one or two, become four digits: (n + 2) / 3 * 4.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    // Missing bytes count as zero bits, and the digits they alone would fill become '=': "Ma" is
    // 0x4D6100, which gives T, W, E and one '='.
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return out;
}

// A header's text: as it is when it is printable ASCII, else an encoded word (RFC 2047).
std::string HeaderText(std::string_view text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7F;
  });
  // Printable ASCII goes as it is; anything else, a control character included, makes the whole
  // text one base64 encoded word.
  if (plain) return std::string(text);
  std::string out = "=?UTF-8?B?";
  out += Base64(text);
  out += "?=";
  return out;
}

// A file name parameter: quoted when it is plain ASCII, else in RFC 2231's form.
std::string FileNameParameter(std::string_view name) {
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // A quote or a backslash would need escaping inside the quoted string, so either one sends the
    // name to the encoded form.
    return u >= 0x20 && u < 0x7F && c != '"' && c != '\\';
  });
  std::string out;
  if (plain) {
    out = "filename=\"";
    out += name;
    out += '"';
    return out;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  out = "filename*=UTF-8''";
  // Letters, digits, '.', '-' and '_' stay; every other byte becomes %XX in upper-case hex, so a
  // blank becomes %20 and the byte 0xC3 becomes %C3.
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '.' ||
        c == '-' || c == '_') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// The body as quoted-printable (RFC 2045) with CRLF line ends, so that any text survives any mail
// route.
std::string QuotedPrintable(std::string_view body) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  constexpr std::size_t kMaxLine = 76;
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '\n') {
      out += kCrLf;
      column = 0;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    // A blank or tab at a line's end is encoded, since a literal one there can be stripped on the
    // way.
    const bool lineEnd = i + 1 == body.size() || body[i + 1] == '\n';
    const bool literal =
        (u >= 33 && u <= 126 && c != '=') || (c == ' ' && !lineEnd) || (c == '\t' && !lineEnd);
    const std::size_t width = literal ? 1 : 3;
    // Keeps each line at most 76 characters, the soft break's '=' included: a character that would
    // pass column 75 starts a new line after '=' CRLF.
    if (column + width > kMaxLine - 1) {
      out += '=';
      out += kCrLf;
      column = 0;
    }
    if (literal) {
      out += c;
    } else {
      out += '=';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
    column += width;
  }
  return out;
}

}  // namespace

bool IsMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  // Exactly one '@', with at least one character before it and one after it.
  if (at == 0 || at == std::string_view::npos || at + 1 >= address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  if (address.size() > 254) return false;
  // Refuses blanks, control characters, DEL and the punctuation that has a meaning in address
  // headers.
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F || c == ',' || c == ';' || c == '<' || c == '>' || c == '"' ||
           c == '(' || c == ')' || c == '\\' || c == '[' || c == ']' || c == ':';
  });
}

std::string Base64Lines(std::string_view bytes) {
  const std::string encoded = Base64(bytes);
  std::string out;
  constexpr std::size_t kLine = 76;
  // Cuts the encoding into 76-character lines that each end in CRLF; an empty input gives an empty
  // string.
  for (std::size_t i = 0; i < encoded.size(); i += kLine) {
    out.append(encoded, i, kLine);
    out += kCrLf;
  }
  return out;
}

// Gives "Ddd, DD Mon YYYY HH:MM:SS +0000" for a well-formed stamp and empty text for anything
// else.
std::string MailDate(std::string_view utc) {
  // "YYYY-MM-DD HH:MM:SS"
  if (utc.size() != 19 || utc[4] != '-' || utc[7] != '-' || utc[10] != ' ' || utc[13] != ':' ||
      utc[16] != ':') {
    return {};
  }
  // The digits at `at`, as a number; nothing when one is no digit.
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    for (const char c : utc.substr(at, length)) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return {};
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // year_month_day::ok rejects a day past the month's end, such as the 31st of a 30-day month; a
  // second of 60 is let through for a leap second.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return {};
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The weekday comes from the date's day count, and c_encoding gives 0 for Sunday, matching the
  // order of kDays.
  const std::chrono::weekday weekday{std::chrono::sys_days(date)};
  std::string out = kDays[weekday.c_encoding()];
  out += ", ";
  out += utc.substr(8, 2);
  out += ' ';
  out += kMonths[static_cast<std::size_t>(*month - 1)];
  out += ' ';
  out += utc.substr(0, 4);
  out += ' ';
  out += utc.substr(11, 8);
  out += " +0000";
  return out;
}

std::string ComposeMail(const MailMessage& message, std::string_view boundary) {
  std::string out;
  const auto header = [&](std::string_view name, std::string_view value) {
    out += name;
    out += ": ";
    out += value;
    out += kCrLf;
  };
  header("To", message.to);
  header("Subject", HeaderText(message.subject));
  if (!message.date.empty()) header("Date", message.date);
  header("MIME-Version", "1.0");
  header("X-Unsent", "1");
  std::string type = "multipart/mixed; boundary=\"";
  type += boundary;
  type += '"';
  header("Content-Type", type);
  // The blank line ends the message headers; each part then opens with the delimiter, its own
  // headers and a blank line.
  out += kCrLf;
  std::string delimiter = "--";
  delimiter += boundary;
  out += delimiter;
  out += kCrLf;
  header("Content-Type",
         IsAscii(message.body) ? "text/plain; charset=us-ascii" : "text/plain; charset=utf-8");
  header("Content-Transfer-Encoding", "quoted-printable");
  out += kCrLf;
  out += QuotedPrintable(message.body);
  // The delimiter must begin a line, and the encoded body ends with CRLF only when the body ends
  // with a line feed.
  if (!out.ends_with(kCrLf)) out += kCrLf;
  out += delimiter;
  out += kCrLf;
  header("Content-Type", message.attachmentType);
  header("Content-Transfer-Encoding", "base64");
  std::string disposition = "attachment; ";
  disposition += FileNameParameter(message.attachmentName);
  header("Content-Disposition", disposition);
  out += kCrLf;
  // Base64Lines ends with CRLF, so the delimiter can follow at once; the closing delimiter carries
  // a trailing "--".
  out += Base64Lines(message.attachment);
  out += delimiter;
  out += "--";
  out += kCrLf;
  return out;
}

}  // namespace carteo
