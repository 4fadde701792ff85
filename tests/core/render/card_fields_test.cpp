#include "render/card_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/render_fixture.h"

namespace carteo {
namespace {

using Fields = std::vector<std::pair<QsoField, std::string>>;

QsoRecord Qso(const Fields& fields, const char* call = "DL1ABC", const char* power = "100") {
  QsoRecord qso{};
  FixedText<20> text;
  const auto put = [](char(&field)[QsoRecord::kFieldSize], std::string_view value) {
    std::fill(std::begin(field), std::end(field), '\0');
    std::copy(value.begin(), value.end(), field);
  };
  put(qso.call, call);
  put(qso.date, "5-Mar-02");
  put(qso.time, "12:34");
  put(qso.freqMode, "14.025 CW");
  put(qso.power, power);
  put(qso.report, "599");
  for (const auto& [field, value] : fields) qso.fields.Set(field, value);
  return qso;
}

class CardFieldsTest : public RenderTest {};

TEST_F(CardFieldsTest, PlaceholdersAreFilledFromTheCardsFirstQso) {
  const Fields full = {{QsoField::kName, "J\xC3\xBCrgen"},
                       {QsoField::kQslVia, "DL9XX"},
                       {QsoField::kFreq, "14.025"},
                       {QsoField::kQslRcvd, "Y"},
                       {QsoField::kCountry, "Germany"}};
  const Fields bare = {{QsoField::kFreq, "3000"}};
  const struct {
    const char* name;
    const char* text;
    Fields fields;
    std::optional<std::string> want;
  } cases[] = {
      {"a stored field", "73 ${NAME}", full, "73 J\xC3\xBCrgen"},
      {"a manager", "via ${QSL_VIA}", full, "via DL9XX"},
      {"no manager: the line goes", "via ${QSL_VIA}", bare, std::nullopt},
      {"the band from the frequency", "${BAND}", full, "20m"},
      {"the log's band first",
       "${BAND}",
       {{QsoField::kBand, "40M"}, {QsoField::kFreq, "14.0"}},
       "40M"},
      {"a frequency outside every band", "on ${BAND}", bare, std::nullopt},
      {"the band from the frequency and mode text", "${BAND}", {}, "20m"},
      {"their card arrived", "${QSL} QSL", full, "TNX QSL"},
      {"their card did not", "${QSL} QSL", bare, "PSE QSL"},
      {"the card's call", "de ${MYCALL}", bare, "de N0CALL"},
      {"the six texts", "${CALL} ${DATE} ${TIME} ${FREQ_MODE} ${POWER} ${REPORT}", bare,
       "DL1ABC 5-Mar-02 12:34 14.025 CW 100 599"},
      {"the log's country", "${COUNTRY}", full, "Germany"},
      {"no country file", "${COUNTRY}", bare, std::nullopt},
      {"one of two fields has a value", "${QSL_VIA}${NAME}", full, "DL9XXJ\xC3\xBCrgen"},
      {"a '${' without a name", "a ${ b", bare, "a ${ b"},
      {"a name that is no field", "${NOPE} ${NAME}", full, "${NOPE} J\xC3\xBCrgen"},
      {"names are upper case", "${name}", full, "${name}"},
      {"an unclosed placeholder", "x ${NAME", full, "x ${NAME"},
      {"an empty line of two goes with its line feed", "via ${QSL_VIA}\nPSE", bare, "PSE"},
      {"text without placeholders", "Tnx  QSL  Pse", bare, "Tnx  QSL  Pse"},
  };
  for (const auto& c : cases) {
    const QsoRecord qso = Qso(c.fields);
    EXPECT_EQ(ExpandPlaceholders(c.text, qso, {card}), c.want) << c.name;
  }
}

TEST_F(CardFieldsTest, TheQrCodeTextFollowsTheBureausLabels) {
  const std::vector<QsoRecord> qsos = {
      Qso({{QsoField::kQslVia, "DL9XX"},
           {QsoField::kQsoDate, "20260314"},
           {QsoField::kTimeOn, "093015"},
           {QsoField::kFreq, "7.012"},
           {QsoField::kMode, "CW"},
           {QsoField::kRstSent, "579"},
           {QsoField::kQslRcvd, "Y"}}),
      Qso({{QsoField::kQslRcvd, "N"}}),
      Qso({}),
  };
  EXPECT_EQ(BureauQrText(qsos, {card}),
            "From: N0CALL Via: DL9XX To: DL1ABC\n"
            "Date: 14.03.26 Time: 09:30 Band: 40m Mode: CW RST: 579 QSL: TNX\n"
            "Date: 05.03.02 Time: 12:34 Band: 20m Mode: CW RST: 599 QSL: PSE\n"
            "Date: 05.03.02 Time: 12:34 Band: 20m Mode: CW RST: 599 QSL: -|-");
  EXPECT_EQ(BureauQrText(std::span(qsos).subspan(1, 1), {card}),
            "From: N0CALL To: DL1ABC\n"
            "Date: 05.03.02 Time: 12:34 Band: 20m Mode: CW RST: 599 QSL: PSE");
}

}  // namespace
}  // namespace carteo
