#pragma once
// The fields of a QSO beyond the six texts that a card prints: one row per field, with its ADIF
// name, the caption that dialogs and lists show and the longest value kept. Whoever reads, stores,
// shows or writes a QSO's fields goes through this table, so adding a field is one row.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace carteo {

enum class QsoField {
  kQsoDate,  // as the source gave it: YYYYMMDD
  kTimeOn,   // as the source gave it: HHMM or HHMMSS
  kName,
  kQth,
  kQslVia,
  kBand,
  kFreq,
  kMode,
  kSubmode,
  kTxPwr,
  kRstSent,
  kRstRcvd,
  kGridsquare,
  kMyGridsquare,
  kSatName,
  kSatMode,
  kPropMode,
  kPotaRef,
  kSotaRef,
  kWwffRef,
  kIota,
  kMyPotaRef,
  kMySotaRef,
  kMyWwffRef,
  kMyIota,
  kStationCallsign,
  kOperator,
  kDxcc,
  kCountry,
  kCqz,
  kItuz,
  kCont,
  kQslRcvd,
  kQslSent,
  kQslSentVia,
  kQslMsg,
  kComment,
  kEmail,
  kFreqRx,
  kBandRx,
  kContestId,
  kSrxString,
  kStxString,
  kCount
};

inline constexpr std::size_t kQsoFieldCount = static_cast<std::size_t>(QsoField::kCount);

// Values are kept up to this many bytes (UTF-8), cut at a character's start.
inline constexpr std::size_t kQsoFieldMaxBytes = 1000;

struct QsoFieldRow {
  QsoField field;
  std::string_view adifName;  // upper case, as ADIF files write it
  std::string_view caption;
};

// In the order of QsoField; dialogs and exports list the fields in this order.
inline constexpr std::array<QsoFieldRow, kQsoFieldCount> kQsoFieldRows = {{
    {QsoField::kQsoDate, "QSO_DATE", "Date (as logged)"},
    {QsoField::kTimeOn, "TIME_ON", "Time (as logged)"},
    {QsoField::kName, "NAME", "Name"},
    {QsoField::kQth, "QTH", "QTH"},
    {QsoField::kQslVia, "QSL_VIA", "QSL via"},
    {QsoField::kBand, "BAND", "Band"},
    {QsoField::kFreq, "FREQ", "Frequency (MHz)"},
    {QsoField::kMode, "MODE", "Mode"},
    {QsoField::kSubmode, "SUBMODE", "Submode"},
    {QsoField::kTxPwr, "TX_PWR", "Power"},
    {QsoField::kRstSent, "RST_SENT", "Report sent"},
    {QsoField::kRstRcvd, "RST_RCVD", "Report received"},
    {QsoField::kGridsquare, "GRIDSQUARE", "Grid"},
    {QsoField::kMyGridsquare, "MY_GRIDSQUARE", "My grid"},
    {QsoField::kSatName, "SAT_NAME", "Satellite"},
    {QsoField::kSatMode, "SAT_MODE", "Satellite mode"},
    {QsoField::kPropMode, "PROP_MODE", "Propagation"},
    {QsoField::kPotaRef, "POTA_REF", "POTA"},
    {QsoField::kSotaRef, "SOTA_REF", "SOTA"},
    {QsoField::kWwffRef, "WWFF_REF", "WWFF"},
    {QsoField::kIota, "IOTA", "IOTA"},
    {QsoField::kMyPotaRef, "MY_POTA_REF", "My POTA"},
    {QsoField::kMySotaRef, "MY_SOTA_REF", "My SOTA"},
    {QsoField::kMyWwffRef, "MY_WWFF_REF", "My WWFF"},
    {QsoField::kMyIota, "MY_IOTA", "My IOTA"},
    {QsoField::kStationCallsign, "STATION_CALLSIGN", "Station call"},
    {QsoField::kOperator, "OPERATOR", "Operator"},
    {QsoField::kDxcc, "DXCC", "DXCC"},
    {QsoField::kCountry, "COUNTRY", "Country"},
    {QsoField::kCqz, "CQZ", "CQ zone"},
    {QsoField::kItuz, "ITUZ", "ITU zone"},
    {QsoField::kCont, "CONT", "Continent"},
    {QsoField::kQslRcvd, "QSL_RCVD", "QSL received"},
    {QsoField::kQslSent, "QSL_SENT", "QSL sent"},
    {QsoField::kQslSentVia, "QSL_SENT_VIA", "QSL sent via"},
    {QsoField::kQslMsg, "QSLMSG", "QSL message"},
    {QsoField::kComment, "COMMENT", "Comment"},
    {QsoField::kEmail, "EMAIL", "E-mail"},
    {QsoField::kFreqRx, "FREQ_RX", "RX frequency (MHz)"},
    {QsoField::kBandRx, "BAND_RX", "RX band"},
    {QsoField::kContestId, "CONTEST_ID", "Contest"},
    {QsoField::kSrxString, "SRX_STRING", "Exchange received"},
    {QsoField::kStxString, "STX_STRING", "Exchange sent"},
}};

constexpr bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < kQsoFieldRows.size(); ++i) {
    if (static_cast<std::size_t>(kQsoFieldRows[i].field) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnum(), "kQsoFieldRows lists the fields in the order of QsoField");

inline const QsoFieldRow& RowOf(QsoField field) {
  return kQsoFieldRows[static_cast<std::size_t>(field)];
}

// The field an ADIF name (any case) names; nothing when it names none of the table.
std::optional<QsoField> FindQsoField(std::string_view adifName);

// `value` cut to kQsoFieldMaxBytes without splitting a UTF-8 character.
std::string_view CutFieldValue(std::string_view value);

// The fields a QSO holds, in the table's order; a field without a value is not held.
class QsoFields {
 public:
  using Entry = std::pair<QsoField, std::string>;

  // The value, empty when the field is not held.
  std::string_view Get(QsoField field) const;
  bool Has(QsoField field) const { return Find(field) != nullptr; }
  // Sets the value cut to kQsoFieldMaxBytes; an empty value removes the field.
  void Set(QsoField field, std::string_view value);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  void clear() { entries_.clear(); }

  bool operator==(const QsoFields&) const = default;

 private:
  const Entry* Find(QsoField field) const;

  std::vector<Entry> entries_;  // sorted by field
};

}  // namespace carteo
