#include "formats/mail_message.h"

#include <gtest/gtest.h>

#include <string>

namespace carteo {
namespace {

TEST(MailMessage, Base64AsRfc4648Writes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg==\r\n"},
      {"fo", "Zm8=\r\n"},
      {"foo", "Zm9v\r\n"},
      {"foob", "Zm9vYg==\r\n"},
      {"foobar", "Zm9vYmFy\r\n"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Base64Lines(in), out) << in;
  // 57 bytes make one full line of 76 characters.
  const std::string lines = Base64Lines(std::string(58, '\xff'));
  EXPECT_EQ(lines.find("\r\n"), 76u);
  EXPECT_EQ(lines.substr(78), "/w==\r\n");
}

TEST(MailMessage, OnlyPlainAddressesAreTaken) {
  for (const char* good : {"dl1aa@example.org", "a.b+qsl@mail.example.de"}) {
    EXPECT_TRUE(IsMailAddress(good)) << good;
  }
  for (const char* bad : {"", "dl1aa", "@example.org", "dl1aa@", "a@b@c", "a b@example.org",
                          "a@example.org\r\nBcc: x@example.org", "a@example.org, b@example.org",
                          "Name <a@example.org>", "a@example.org\n"}) {
    EXPECT_FALSE(IsMailAddress(bad)) << bad;
  }
}

TEST(MailMessage, DateOfAUtcTime) {
  EXPECT_EQ(MailDate("2026-12-17 22:30:05"), "Thu, 17 Dec 2026 22:30:05 +0000");
  EXPECT_EQ(MailDate("2024-02-29 00:00:00"), "Thu, 29 Feb 2024 00:00:00 +0000");
  for (const char* bad : {"", "2026-12-17", "2026-13-01 00:00:00", "2025-02-29 00:00:00",
                          "2026-12-17 24:00:00", "2026-12-17T22:30:05", "2026-1x-17 22:30:05"}) {
    EXPECT_EQ(MailDate(bad), "") << bad;
  }
}

TEST(MailMessage, HeadersPartsAndEncodings) {
  const std::string picture("\x89PNG\r\n\x1a\n\0\1\2", 11);
  MailMessage m;
  m.to = "dl1aa@example.org";
  m.subject = "QSL de DL0ÄÖ for W1AW";
  m.body = "Thank you.\nDate: 2026-12-17  Mode: CW \n" + std::string(100, 'x') + "\na=b\n";
  m.date = "Thu, 17 Dec 2026 22:30:05 +0000";
  m.attachmentName = "W1AW de DL0ÄÖ.png";
  m.attachmentType = "image/png";
  m.attachment = picture;
  const std::string out = ComposeMail(m, "carteo-part");
  EXPECT_EQ(out.find("To: dl1aa@example.org\r\n"), 0u);
  EXPECT_NE(out.find("\r\nSubject: =?UTF-8?B?"), std::string::npos);
  EXPECT_NE(out.find("\r\nDate: Thu, 17 Dec 2026 22:30:05 +0000\r\n"), std::string::npos);
  EXPECT_NE(out.find("\r\nX-Unsent: 1\r\n"), std::string::npos);
  EXPECT_NE(out.find("multipart/mixed; boundary=\"carteo-part\""), std::string::npos);
  // Quoted-printable: a blank before the line end and '=' are encoded, long lines are broken.
  EXPECT_NE(out.find("Mode: CW=20\r\n"), std::string::npos);
  EXPECT_NE(out.find("a=3Db\r\n"), std::string::npos);
  EXPECT_NE(out.find("=\r\n"), std::string::npos);
  EXPECT_NE(out.find("filename*=UTF-8''W1AW%20de%20DL0%C3%84%C3%96.png"), std::string::npos);
  EXPECT_NE(out.find(Base64Lines(picture)), std::string::npos);
  EXPECT_TRUE(out.ends_with("\r\n--carteo-part--\r\n"));
  // Every line within the 998 characters that the format allows, and ended by CRLF.
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 998u);
    EXPECT_EQ(out[end - 1], '\r');
  }
}

}  // namespace
}  // namespace carteo
