#pragma once
// Cards sent as pictures: one picture file a card, named after the station it goes to, with a
// ready-to-send e-mail beside it where the QSO gives an address.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/mail_message.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/card_fields.h"

namespace carteo {

enum class CardPictureFormat { kJpeg, kPng };

inline constexpr int kCardPictureWidth = 1024;  // pixels, unless the user asks for another width
inline constexpr int kMinCardPictureWidth = 100;
inline constexpr int kMaxCardPictureWidth = 8000;
inline constexpr int kCardPictureQuality = 85;  // JPEG's, for the first try
// The largest picture that is sent: mail servers and QSL services take it without complaint.
inline constexpr std::size_t kMaxCardPictureBytes = 800 * 1000;

// How the cards are written: the picture format, its width in pixels, and whether an e-mail goes
// beside each picture whose card has an address.
struct CardPictureOptions {
  CardPictureFormat format = CardPictureFormat::kJpeg;
  int width = kCardPictureWidth;
  bool eml = false;

  bool operator==(const CardPictureOptions&) const = default;
};

// The picture's height for `width`: the card's own proportion, rounded.
int CardPictureHeight(int width);

// The file name's extension, "jpg" or "png".
const char* CardPictureExtension(CardPictureFormat format);

struct CardPicture {
  int first = 0;  // the card's QSOs: positions first to before end of the list
  int end = 0;
  std::string name;   // "CALL de MYCALL", or "CALL de MYCALL (2)" for a second card to CALL
  std::string email;  // the first address of the card's QSOs that is one; empty when none is
};

// The cards of `qsos` on cards of `card`, in list order, with their files' names (without
// extension). A character of a call other than a letter, digit or '-' becomes '_' (W1AW/P gives
// W1AW_P), so that no call names another folder or an odd file; names are told apart without
// regard to case, as many file systems do.
std::vector<CardPicture> PlanCardPictures(const CardTemplate& card, const QsoList& qsos);

// The picture's bytes, encoded by `encode` at JPEG quality 85 and, while they are more than
// kMaxCardPictureBytes, at lower qualities down to 40; a PNG is encoded once. Nothing when no
// quality brings them within the bound, or `encode` gives no bytes.
std::optional<std::string> EncodeCardPicture(CardPictureFormat format,
                                             const std::function<std::string(int quality)>& encode);

// The e-mail for a card's picture: to the card's address, "QSL de MYCALL for CALL", a short text
// with each QSO's date, time, band and mode, and the picture attached. `attachment` must outlive
// the message.
MailMessage CardMail(const CardPicture& picture, std::span<const QsoRecord> qsos,
                     const CardFieldSource& source, const std::string& fileName,
                     CardPictureFormat format, std::string_view attachment, std::string date);

// "N cards have no e-mail address" ("1 card has ..."); empty for 0.
std::string NoAddressLine(int cards);

}  // namespace carteo
