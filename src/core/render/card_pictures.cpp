#include "render/card_pictures.h"

#include <map>
#include <string_view>

#include "model/card_field_names.h"
#include "render/page_composer.h"

namespace carteo {

namespace {

// A call as a part of a file name: letters, digits and '-' as they are, anything else '_'.
std::string FileNamePart(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool kept =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    out += kept ? c : '_';
  }
  return out;
}

std::string Folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

int CardPictureHeight(int width) {
  return (width * kCardHeight + kCardWidth / 2) / kCardWidth;
}

const char* CardPictureExtension(CardPictureFormat format) {
  return format == CardPictureFormat::kJpeg ? "jpg" : "png";
}

std::vector<CardPicture> PlanCardPictures(const CardTemplate& card, const QsoList& qsos) {
  std::string myCall = FileNamePart(Trimmed(CardTextUtf8(card, card.m_call.view())));
  std::map<std::string, int> taken;
  std::vector<CardPicture> pictures;
  for (int first = 0; first < qsos.Count();) {
    CardPicture picture;
    picture.first = first;
    picture.end = CardEnd(card, qsos, first);
    std::string name = FileNamePart(Trimmed(TextOf(qsos.At(first)->call)));
    if (name.empty()) name.push_back('_');
    if (!myCall.empty()) {
      name += " de ";
      name += myCall;
    }
    const int n = ++taken[Folded(name)];
    if (n > 1) {
      name += " (";
      name += std::to_string(n);
      name += ')';
    }
    picture.name = std::move(name);
    for (int i = picture.first; i < picture.end && picture.email.empty(); ++i) {
      const std::string address = Trimmed(qsos.At(i)->fields.Get(QsoField::kEmail));
      if (IsMailAddress(address)) picture.email = address;
    }
    pictures.push_back(std::move(picture));
    first = pictures.back().end;
  }
  return pictures;
}

std::optional<std::string> EncodeCardPicture(
    CardPictureFormat format, const std::function<std::string(int quality)>& encode) {
  constexpr int kLowestQuality = 40;
  constexpr int kQualityStep = 15;
  for (int quality = kCardPictureQuality; quality >= kLowestQuality; quality -= kQualityStep) {
    std::string bytes = encode(quality);
    if (bytes.empty()) return std::nullopt;
    if (bytes.size() <= kMaxCardPictureBytes) return bytes;
    if (format == CardPictureFormat::kPng) break;
  }
  return std::nullopt;
}

MailMessage CardMail(const CardPicture& picture, std::span<const QsoRecord> qsos,
                     const CardFieldSource& source, const std::string& fileName,
                     CardPictureFormat format, std::string_view attachment, std::string date) {
  const std::string call = Trimmed(CardFieldValue(kQsoTextNames[0], qsos.front(), source));
  const std::string myCall = Trimmed(CardFieldValue(kMyCallFieldName, qsos.front(), source));
  MailMessage mail;
  mail.to = picture.email;
  mail.subject = "QSL de ";
  mail.subject += myCall;
  mail.subject += " for ";
  mail.subject += call;
  mail.body = qsos.size() > 1 ? "Thank you for the QSOs" : "Thank you for the QSO";
  mail.body += ". My QSL card is attached.\n\n";
  for (const QsoRecord& qso : qsos) {
    std::string mode = CardFieldValue("MODE", qso, source);
    if (mode.empty()) mode = CardFieldValue(kQsoTextNames[3], qso, source);
    const std::pair<const char*, std::string> parts[] = {
        {"Date: ", CardFieldValue(kQsoTextNames[1], qso, source)},
        {"Time: ", CardFieldValue(kQsoTextNames[2], qso, source)},
        {"Band: ", CardFieldValue("BAND", qso, source)},
        {"Mode: ", std::move(mode)},
    };
    std::string line;
    for (const auto& [caption, value] : parts) {
      if (Trimmed(value).empty()) continue;
      if (!line.empty()) line += "  ";
      line += caption;
      line += Trimmed(value);
    }
    mail.body += line;
    mail.body += '\n';
  }
  mail.body += "\n73 de ";
  mail.body += myCall;
  mail.body += '\n';
  mail.date = std::move(date);
  mail.attachmentName = fileName;
  mail.attachmentType = format == CardPictureFormat::kJpeg ? "image/jpeg" : "image/png";
  mail.attachment = attachment;
  return mail;
}

std::string NoAddressLine(int cards) {
  if (cards <= 0) return {};
  std::string line = std::to_string(cards);
  line += cards == 1 ? " card has no e-mail address" : " cards have no e-mail address";
  return line;
}

}  // namespace carteo
