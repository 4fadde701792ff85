#include "render/card_fields.h"

#include <algorithm>
#include <iterator>
#include <charconv>

#include "base/fixed_text.h"
#include "base/text_encoding.h"
#include "formats/adif_bands.h"
#include "formats/conversions.h"
#include "formats/country_file.h"
#include "model/card_field_names.h"

namespace carteo {

namespace {

constexpr std::string_view kOpen = "${";

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return up(x) == up(y);
  });
}

std::string QsoText(const QsoRecord& qso, std::string_view name) {
  const auto texts = FieldTexts(qso);
  for (std::size_t i = 0; i < kQsoTextNames.size(); ++i) {
    if (kQsoTextNames[i] == name) return Utf8FromWindows1252(texts[i]);
  }
  return {};
}

// A country field that the log left out, from the country file's entry for the call.
std::string CountryValue(QsoField field, const QsoRecord& qso, const CardFieldSource& source) {
  if (source.countries == nullptr) return {};
  const auto country = source.countries->Lookup(TextOf(qso.call));
  if (!country) return {};
  const auto number = [](int n) { return n > 0 ? std::to_string(n) : std::string(); };
  switch (field) {
    case QsoField::kCountry:
      return country->name;
    case QsoField::kCont:
      return country->continent;
    case QsoField::kCqz:
      return number(country->cqZone);
    case QsoField::kItuz:
      return number(country->ituZone);
    case QsoField::kDxcc:
      return number(country->dxcc);
    default:
      return {};
  }
}

bool IsCountryField(QsoField field) {
  return field == QsoField::kCountry || field == QsoField::kCont || field == QsoField::kCqz ||
         field == QsoField::kItuz || field == QsoField::kDxcc;
}

// Two digits of a number, with a leading zero.
std::string TwoDigits(int n) {
  std::string out(1, static_cast<char>('0' + n / 10 % 10));
  out += static_cast<char>('0' + n % 10);
  return out;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// DD.MM.YY from the log's YYYYMMDD, else from the card date (5-Mar-02), else the date as it is.
std::string QrDate(const QsoRecord& qso) {
  const std::string_view logged = qso.fields.Get(QsoField::kQsoDate);
  if (logged.size() == 8 && AllDigits(logged)) {
    std::string out(logged.substr(6, 2));
    out += '.';
    out += logged.substr(4, 2);
    out += '.';
    out += logged.substr(2, 2);
    return out;
  }
  const std::string_view date = TextOf(qso.date);
  const std::size_t dash1 = date.find('-');
  const std::size_t dash2 = date.find('-', dash1 == std::string_view::npos ? 0 : dash1 + 1);
  if (dash1 != std::string_view::npos && dash2 != std::string_view::npos) {
    int day = 0;
    const std::string_view dayText = date.substr(0, dash1);
    const auto parsed = std::from_chars(dayText.data(), dayText.data() + dayText.size(), day);
    const std::string_view month = date.substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string_view year = date.substr(dash2 + 1);
    const auto m = std::ranges::find(kMonthAbbreviations, month);
    if (parsed.ec == std::errc() && parsed.ptr == dayText.data() + dayText.size() && day > 0 &&
        day < 100 && m != std::end(kMonthAbbreviations) && year.size() == 2 && AllDigits(year)) {
      std::string out = TwoDigits(day);
      out += '.';
      out += TwoDigits(static_cast<int>(m - std::begin(kMonthAbbreviations)) + 1);
      out += '.';
      out += year;
      return out;
    }
  }
  return Utf8FromWindows1252(date);
}

// HH:MM from the log's HHMM[SS], else the card time.
std::string QrTime(const QsoRecord& qso) {
  const std::string_view logged = qso.fields.Get(QsoField::kTimeOn);
  if ((logged.size() == 4 || logged.size() == 6) && AllDigits(logged)) {
    std::string out(logged.substr(0, 2));
    out += ':';
    out += logged.substr(2, 2);
    return out;
  }
  return Utf8FromWindows1252(TextOf(qso.time));
}

// The log's MODE, else the last word of the card's frequency and mode text.
std::string QrMode(const QsoRecord& qso) {
  const std::string_view mode = qso.fields.Get(QsoField::kMode);
  if (!mode.empty()) return std::string(mode);
  std::string_view text = TextOf(qso.freqMode);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t blank = text.rfind(' ');
  return Utf8FromWindows1252(blank == std::string_view::npos ? text : text.substr(blank + 1));
}

std::string QrReport(const QsoRecord& qso) {
  const std::string_view sent = qso.fields.Get(QsoField::kRstSent);
  return sent.empty() ? Utf8FromWindows1252(TextOf(qso.report)) : std::string(sent);
}

}  // namespace

std::string CardFieldValue(std::string_view name, const QsoRecord& qso,
                           const CardFieldSource& source) {
  if (name == kMyCallFieldName) return CardTextUtf8(source.card, source.card.m_call.view());
  if (name == kQslFieldName) {
    return EqualsNoCase(qso.fields.Get(QsoField::kQslRcvd), "Y") ? "TNX" : "PSE";
  }
  const std::optional<QsoField> field = IsCardFieldName(name) ? FindQsoField(name) : std::nullopt;
  if (!field) return QsoText(qso, name);
  const std::string_view logged = qso.fields.Get(*field);
  if (!logged.empty()) return std::string(logged);
  if (*field == QsoField::kBand) {
    // A QSO typed in has no FREQ, but its frequency and mode text starts with the frequency.
    const std::string_view freq = qso.fields.Get(QsoField::kFreq);
    if (!freq.empty()) return std::string(BandOfFrequency(freq));
    const std::string_view text = TextOf(qso.freqMode);
    return std::string(BandOfFrequency(text.substr(0, text.find(' '))));
  }
  if (IsCountryField(*field)) return CountryValue(*field, qso, source);
  return {};
}

std::optional<std::string> ExpandPlaceholders(std::string_view text, const QsoRecord& qso,
                                              const CardFieldSource& source) {
  if (text.find(kOpen) == std::string_view::npos) return std::string(text);
  std::string out;
  bool anyLine = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    std::string expanded;
    bool placeholders = false, anyValue = false;
    std::size_t pos = 0;
    while (pos < line.size()) {
      const std::size_t open = line.find(kOpen, pos);
      const std::size_t close =
          open == std::string_view::npos ? open : line.find('}', open + kOpen.size());
      if (close == std::string_view::npos) {
        expanded += line.substr(pos);
        break;
      }
      const std::string_view name = line.substr(open + kOpen.size(), close - open - kOpen.size());
      expanded += line.substr(pos, open - pos);
      if (IsCardFieldName(name)) {
        const std::string value = CardFieldValue(name, qso, source);
        placeholders = true;
        anyValue = anyValue || !value.empty();
        expanded += value;
      } else {
        expanded += line.substr(open, close + 1 - open);
      }
      pos = close + 1;
    }
    if (!placeholders || anyValue) {
      if (anyLine) out += '\n';
      out += expanded;
      anyLine = true;
    }
    start = end + 1;
  }
  if (!anyLine) return std::nullopt;
  return out;
}

std::string BureauQrText(std::span<const QsoRecord> qsos, const CardFieldSource& source) {
  if (qsos.empty()) return {};
  std::string out = "From: ";
  out += CardTextUtf8(source.card, source.card.m_call.view());
  const std::string_view via = qsos.front().fields.Get(QsoField::kQslVia);
  if (!via.empty()) {
    out += " Via: ";
    out += via;
  }
  out += " To: ";
  out += Utf8FromWindows1252(TextOf(qsos.front().call));
  for (const QsoRecord& qso : qsos) {
    const std::string_view rcvd = qso.fields.Get(QsoField::kQslRcvd);
    out += "\nDate: ";
    out += QrDate(qso);
    out += " Time: ";
    out += QrTime(qso);
    out += " Band: ";
    out += CardFieldValue("BAND", qso, source);
    out += " Mode: ";
    out += QrMode(qso);
    out += " RST: ";
    out += QrReport(qso);
    out += " QSL: ";
    out += EqualsNoCase(rcvd, "Y") ? "TNX" : EqualsNoCase(rcvd, "N") ? "PSE" : "-|-";
  }
  return out;
}

}  // namespace carteo
