#pragma once
// The values a card shows for its QSOs: the fields that its texts' placeholders ("${NAME}") and
// its block columns name, the texts with their placeholders filled in, and the text of the QR code
// that the bureaus read. Every value is UTF-8.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/card_template.h"
#include "model/qso_record.h"

namespace carteo {

class CountryFile;

// What a card's fields are worked out from besides the QSO: the card (its call sign) and the
// country file (none when there is no file).
struct CardFieldSource {
  const CardTemplate& card;
  const CountryFile* countries = nullptr;
};

// The value of the field `name` (see kCardFieldNames) for `qso`; empty when it has none or the
// name is no field's. BAND comes from FREQ, else from the frequency that begins the frequency and
// mode text, when the log gave none; the country fields from the country file.
std::string CardFieldValue(std::string_view name, const QsoRecord& qso,
                           const CardFieldSource& source);

// `text` (UTF-8) with every "${NAME}" of a field replaced by its value for `qso`. A line (up to a
// line feed) whose placeholders all come out empty is dropped with its line feed; nothing when
// every line is dropped. A "${" that names no field stays as it is.
std::optional<std::string> ExpandPlaceholders(std::string_view text, const QsoRecord& qso,
                                              const CardFieldSource& source);

// The QR code's text for the QSOs of one card, as the bureaus' QR labels write it: a line
// "From: MYCALL [Via: MANAGER ]To: CALL", then a line for each QSO
// "Date: DD.MM.YY Time: HH:MM Band: 20m Mode: CW RST: 599 QSL: TNX".
std::string BureauQrText(std::span<const QsoRecord> qsos, const CardFieldSource& source);

}  // namespace carteo
