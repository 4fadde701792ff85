#pragma once
// An e-mail message with one attachment, in the Internet Message Format (RFC 5322 with MIME), as a
// ready-to-send ".eml" file that mail programs open.

#include <string>
#include <string_view>

namespace carteo {

struct MailMessage {
  std::string to;              // one address
  std::string subject;         // UTF-8
  std::string body;            // UTF-8, lines ended by '\n'
  std::string date;            // RFC 5322, "Thu, 17 Dec 2026 22:30:00 +0000"
  std::string attachmentName;  // the file name the receiver sees; UTF-8
  std::string attachmentType;  // "image/jpeg"
  std::string_view attachment;
};

// Whether `address` is one plain mail address (local@domain, no blanks, controls, commas, angle
// brackets or quotes), which a message header may carry as it is.
bool IsMailAddress(std::string_view address);

// The message's bytes with CRLF line ends; `boundary` separates its parts and must not occur in
// them (a caller's fixed text serves: the parts are base64 and quoted-printable). Texts outside
// ASCII are encoded as MIME asks; the "X-Unsent: 1" header makes mail programs open it as a draft
// to send.
std::string ComposeMail(const MailMessage& message, std::string_view boundary);

// RFC 5322's date of a UTC time given as "YYYY-MM-DD HH:MM:SS"; empty for anything else.
std::string MailDate(std::string_view utc);

// `bytes` in base64, in lines of 76 characters ended by CRLF.
std::string Base64Lines(std::string_view bytes);

}  // namespace carteo
