/*
 * Turns one datagram holding a contact XML document into a LiveUpdate or a refusal. The root
 * element chooses add, replace or remove; a document with any other root is read through and
 * ignored. The root's child elements are read flat, each element's text trimmed. They fill the
 * fields that build the QSO and a list of elements kept as QSO fields as written. After the whole
 * document is checked for well-formedness, the checks run in turn: XML errors, ignored kind,
 * over-long field, missing id, then the fields a new or replaced QSO needs.
 */
#include "live/contact_xml.h"

#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace carteo {

namespace {

// Longer than any field a logger writes; a longer one is refused rather than cut.
constexpr qsizetype kMaxFieldChars = 256;

// A repeated element overwrites the earlier value in the single fields, while kept gains one entry
// for each occurrence.
struct ContactFields {
  QString call, timestamp, txfreq, rxfreq, mode, snt, power, id;
  bool hasContestName = false;
  std::vector<std::pair<QsoField, QString>> kept;  // the elements kept as they are
};

// The elements that a QSO keeps as its fields as they are written. <exchange1> is the exchange
// received; N1MM sends of the exchange sent only the serial number.
struct KeptElement {
  // Compared with the element name after it is lowered, which makes the match case-insensitive.
  const char* name;  // lower case
  QsoField field;
};
// contestname is kept as a field and, separately, marks the frequencies as tens of Hz.
constexpr KeptElement kKeptElements[] = {
    {"name", QsoField::kName},
    {"gridsquare", QsoField::kGridsquare},
    {"qth", QsoField::kQth},
    {"rcv", QsoField::kRstRcvd},
    {"exchange1", QsoField::kSrxString},
    {"contestname", QsoField::kContestId},
    {"operator", QsoField::kOperator},
    {"mycall", QsoField::kStationCallsign},
    {"comment", QsoField::kComment},
};

// "YYYY-MM-DD HH:MM:SS" as YYYYMMDD and HHMMSS.
bool ReadTimestamp(const QString& text, std::string& date, std::string& time) {
  static const char kForm[] = "dddd-dd-dd dd:dd:dd";
  // The text must be exactly as long as the form, 19 characters.
  if (text.size() != static_cast<qsizetype>(sizeof kForm - 1)) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A 'd' in the form needs an ASCII digit; any other character must match exactly.
    if (kForm[i] == 'd' ? !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                        : c != QLatin1Char(kForm[i])) {
      return false;
    }
  }
  const std::string t = text.toStdString();
  // Characters 0 to 3, 5 to 6 and 8 to 9 form the date; 11 to 12, 14 to 15 and 17 to 18 form the
  // time.
  date = t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2);
  time = t.substr(11, 2) + t.substr(14, 2) + t.substr(17, 2);
  // std::stoi can't throw here, as every position read was checked to be a digit.
  const int month = std::stoi(t.substr(5, 2));
  const int day = std::stoi(t.substr(8, 2));
  // The day is checked only against 1 to 31, not against the month's length.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && std::stoi(t.substr(11, 2)) < 24 &&
         std::stoi(t.substr(14, 2)) < 60 && std::stoi(t.substr(17, 2)) < 60;
}

// N1MM writes tens of Hz, fldigi Hz; an empty text is no frequency.
bool ReadFrequency(const QString& text, bool tensOfHz, std::string& mhz) {
  mhz.clear();
  if (text.isEmpty()) return true;
  // At most 15 digits keeps n below 10^15, so n * 10 stays far under the 64-bit limit.
  if (text.size() > 15) return false;
  std::uint64_t n = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    n = n * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
  }
  // A zero frequency is treated like an empty one and leaves mhz empty. A text of 1420000 in tens
  // of Hz is passed on as 14200000 Hz.
  if (n != 0) mhz = FrequencyMhzFromHz(tensOfHz ? n * 10 : n);
  return true;
}

}  // namespace

ContactXmlResult DecodeContactXml(const QByteArray& datagram) {
  // Checked before parsing; an over-long datagram is not read at all.
  if (datagram.size() > kMaxContactXml) return {LiveRefusal::kTooLong, {}};
  QXmlStreamReader xml(datagram);
  // An empty or non-XML datagram has no start element.
  if (!xml.readNextStartElement()) return {LiveRefusal::kBadXml, {}};
  QString root = xml.name().toString().toLower();
  LiveUpdate update;
  if (root == QLatin1String("contactinfo")) {
    update.kind = LiveUpdate::Kind::kAdd;
  } else if (root == QLatin1String("contactreplace")) {
    update.kind = LiveUpdate::Kind::kReplace;
  } else if (root == QLatin1String("contactdelete")) {
    update.kind = LiveUpdate::Kind::kRemove;
  } else {
    update.kind = LiveUpdate::Kind::kAdd;
    // The other kind is skipped whole; clearing root marks it as ignored, though the document is
    // still checked for well-formedness.
    xml.skipCurrentElement();
    root.clear();
  }
  ContactFields f;
  bool tooLong = false;
  if (!root.isEmpty()) {
    while (xml.readNextStartElement()) {
      const QString name = xml.name().toString().toLower();
      // SkipChildElements takes the element's own text and passes over any nested elements.
      const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
      // Reading goes on after an over-long field, so a later XML error is still reported as bad
      // XML first.
      if (text.size() > kMaxFieldChars) tooLong = true;
      if (name == QLatin1String("call"))
        f.call = text;
      else if (name == QLatin1String("timestamp"))
        f.timestamp = text;
      else if (name == QLatin1String("txfreq"))
        f.txfreq = text;
      else if (name == QLatin1String("mode"))
        f.mode = text;
      else if (name == QLatin1String("snt"))
        f.snt = text;
      else if (name == QLatin1String("power"))
        f.power = text;
      else if (name == QLatin1String("id"))
        f.id = text;
      else if (name == QLatin1String("rxfreq"))
        f.rxfreq = text;
      // The element marks the frequency unit even when its text is empty.
      if (name == QLatin1String("contestname")) f.hasContestName = true;
      for (const KeptElement& e : kKeptElements) {
        if (name == QLatin1String(e.name)) f.kept.emplace_back(e.field, text);
      }
    }
  }
  // The rest of the document must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) return {LiveRefusal::kBadXml, {}};
  // An ignored kind gives no refusal and no update.
  if (root.isEmpty()) return {};
  if (tooLong) return {LiveRefusal::kTooLong, {}};
  update.id = f.id.toStdString();
  // Replace and remove must name the QSO by its id; a new contact may come without one.
  if (update.kind != LiveUpdate::Kind::kAdd && update.id.empty()) {
    return {LiveRefusal::kContactNoId, {}};
  }
  // A removal needs nothing beyond its id.
  if (update.kind == LiveUpdate::Kind::kRemove) return {LiveRefusal::kNone, update};
  std::string date, time, freq;
  // A call and a valid timestamp are required; an empty transmit frequency passes, a malformed one
  // is refused.
  if (f.call.isEmpty() || !ReadTimestamp(f.timestamp, date, time) ||
      !ReadFrequency(f.txfreq, f.hasContestName, freq)) {
    return {LiveRefusal::kContactFields, {}};
  }
  const std::string call = f.call.toStdString(), mode = f.mode.toStdString(),
                    snt = f.snt.toStdString(), power = f.power.toStdString();
  update.qso = LiveQsoFromFields({call, date, time, freq, mode, snt, power});
  // A QSO that LiveQsoFromFields leaves without a call is refused as well.
  if (update.qso.call.empty()) return {LiveRefusal::kContactFields, {}};
  // The kept elements are applied after the QSO is built, in the order they appeared.
  for (const auto& [field, text] : f.kept) SetLiveField(update.qso, field, text.toStdString());
  // A receive frequency that can't be read is left out; the contact stands without it.
  if (std::string rx; ReadFrequency(f.rxfreq, f.hasContestName, rx)) {
    SetLiveField(update.qso, QsoField::kFreqRx, rx);
  }
  return {LiveRefusal::kNone, update};
}

}  // namespace carteo
