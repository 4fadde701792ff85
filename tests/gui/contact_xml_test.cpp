// The contact messages of N1MM Logger+ and fldigi, read with Qt's XML reader.
#include <QTest>

#include "live/contact_xml.h"

using carteo::ContactXmlResult;
using carteo::DecodeContactXml;
using carteo::LiveRefusal;
using carteo::LiveUpdate;

namespace {

// An N1MM contactinfo as the logger broadcasts it, shortened to the fields around those taken.
QByteArray N1mmContact(const char* root, const char* snt, const char* extra = "") {
  // The root element picks the message kind, snt lets rows differ in the sent report, and extra
  // goes in just before the ID.
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root +
         ">\n  <app>N1MM</app>\n  <contestname>CWOPS</contestname>\n  <contestnr>73</contestnr>\n"
         "  <timestamp>2020-01-17 16:43:38</timestamp>\n  <mycall>W2XYZ</mycall>\n"
         "  <band>14</band>\n  <rxfreq>1402519</rxfreq>\n  <txfreq>1402519</txfreq>\n"
         "  <operator></operator>\n  <mode>CW</mode>\n  <call>K1ABC</call>\n"
         "  <snt>" +
         snt + "</snt>\n  <sntnr>5</sntnr>\n  <rcv>599</rcv>\n  <power>100</power>\n" + extra +
         "  <ID>f9ffac4fcd3e479ca86e137df1338531</ID>\n</" + root + ">\n";
}

// Flattens a result as "kind id|call|date|time|freqMode|power|report". A remove carries only its
// id, and a result without an update reads "none".
QString Line(const ContactXmlResult& r) {
  if (!r.update) return QStringLiteral("none");
  const LiveUpdate& u = *r.update;
  const char* kind = u.kind == LiveUpdate::Kind::kAdd       ? "add"
                     : u.kind == LiveUpdate::Kind::kReplace ? "replace"
                                                            : "remove";
  QString s = QString::fromLatin1(kind) + QLatin1Char(' ') + QString::fromStdString(u.id);
  if (u.kind != LiveUpdate::Kind::kRemove) {
    for (const std::string* t :
         {&u.qso.call, &u.qso.date, &u.qso.time, &u.qso.freqMode, &u.qso.power, &u.qso.report}) {
      s += QLatin1Char('|') + QString::fromStdString(*t);
    }
  }
  return s;
}

}  // namespace

class ContactXmlTest : public QObject {
  Q_OBJECT

 private slots:
  void decodes_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("line");
    const QString id = QStringLiteral("f9ffac4fcd3e479ca86e137df1338531");
    QTest::newRow("N1MM contactinfo, tens of Hz")
        << N1mmContact("contactinfo", "599")
        << "add " + id + "|K1ABC|17-Jan-20|16:44|14.02519 CW|100|599";
    QTest::newRow("N1MM contactreplace")
        << N1mmContact("contactreplace", "579")
        << "replace " + id + "|K1ABC|17-Jan-20|16:44|14.02519 CW|100|579";
    QTest::newRow("N1MM contactdelete")
        << QByteArray(
               "<?xml version=\"1.0\"?><contactdelete><app>N1MM</app>"
               "<timestamp>2020-01-17 16:43:38</timestamp><call>K1ABC</call>"
               "<ID>f9ffac4fcd3e479ca86e137df1338531</ID></contactdelete>")
        << "remove " + id;
    QTest::newRow("fldigi: no contest name, Hz, no power")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<contactinfo><app>fldigi</app>"
               "<timestamp>2024-03-15 12:34:29</timestamp><call>dl1xyz</call>"
               "<txfreq>7070000</txfreq><mode>PSK31</mode><snt>599</snt><power></power>"
               "</contactinfo>")
        << "add |dl1xyz|15-Mar-24|12:34|7.07 PSK31| |599";
    QTest::newRow("elements in any case, one with children")
        << QByteArray(
               "<ContactInfo><CALL>K1ABC</CALL><TimeStamp>2024-03-15 12:34:31</TimeStamp>"
               "<extra><a>1</a></extra><txfreq></txfreq></ContactInfo>")
        << "add |K1ABC|15-Mar-24|12:35| | |";
    // A RadioInfo message is no contact, so it yields neither an update nor a refusal.
    QTest::newRow("N1MM radio info is ignored")
        << QByteArray("<?xml version=\"1.0\"?><RadioInfo><Freq>1402500</Freq></RadioInfo>")
        << "none";
  }
  void decodes() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, line);
    const ContactXmlResult r = DecodeContactXml(xml);
    QCOMPARE(r.refusal, LiveRefusal::kNone);
    QCOMPARE(Line(r), line);
  }

  // The contact's other elements are kept as the QSO's fields, in the field table's order.
  void keepsFields() {
    const ContactXmlResult r =
        DecodeContactXml(N1mmContact("contactinfo", "599", "  <name>J\xC3\xB6rg</name>\n"));
    QVERIFY(r.update);
    QString fields;
    for (const auto& [field, value] : r.update->qso.fields) {
      fields += QString::fromUtf8(carteo::RowOf(field).adifName) + QLatin1Char('=') +
                QString::fromStdString(value) + QLatin1Char('\n');
    }
    // The date and the time keep their seconds here, though the QSO's time line is rounded. mycall
    // becomes STATION_CALLSIGN, rxfreq becomes FREQ_RX and contestname becomes CONTEST_ID, and the
    // UTF-8 name comes through unchanged.
    QCOMPARE(fields, QString::fromUtf8("QSO_DATE=20200117\nTIME_ON=164338\nNAME=J\xC3\xB6rg\n"
                                       "FREQ=14.02519\nMODE=CW\nTX_PWR=100\nRST_SENT=599\n"
                                       "RST_RCVD=599\nSTATION_CALLSIGN=W2XYZ\nFREQ_RX=14.02519\n"
                                       "CONTEST_ID=CWOPS\n"));
  }

  void refuses_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("refusal");
    QTest::newRow("empty") << QByteArray() << int(LiveRefusal::kBadXml);
    QTest::newRow("not XML") << QByteArray("K1ABC 599") << int(LiveRefusal::kBadXml);
    // Cutting the message at 200 bytes leaves its root element open.
    QTest::newRow("unclosed") << N1mmContact("contactinfo", "599").left(200)
                              << int(LiveRefusal::kBadXml);
    QTest::newRow("junk after the root")
        << N1mmContact("contactinfo", "599") + "<more>" << int(LiveRefusal::kBadXml);
    QTest::newRow("no call")
        << QByteArray("<contactinfo><timestamp>2024-03-15 12:34:29</timestamp></contactinfo>")
        << int(LiveRefusal::kContactFields);
    // Both timestamp rows fail as contact fields: the first uses slashes and no seconds, the
    // second has month 13.
    QTest::newRow("a timestamp in another form")
        << QByteArray(
               "<contactinfo><call>K1ABC</call><timestamp>2024/03/15 12:34</timestamp>"
               "</contactinfo>")
        << int(LiveRefusal::kContactFields);
    QTest::newRow("month 13")
        << QByteArray(
               "<contactinfo><call>K1ABC</call><timestamp>2024-13-15 12:34:29</timestamp>"
               "</contactinfo>")
        << int(LiveRefusal::kContactFields);
    // A frequency with a decimal point, where whole numbers of Hz are expected, is refused.
    QTest::newRow("a frequency that is no number")
        << N1mmContact("contactinfo", "599", "<txfreq>14.025</txfreq>")
        << int(LiveRefusal::kContactFields);
    QTest::newRow("a delete without ID")
        << QByteArray("<contactdelete><call>K1ABC</call></contactdelete>")
        << int(LiveRefusal::kContactNoId);
    QTest::newRow("a call of 300 characters")
        << QByteArray("<contactinfo><call>" + QByteArray(300, 'K') + "</call></contactinfo>")
        << int(LiveRefusal::kTooLong);
    // 70000 bytes is more than one UDP datagram can carry.
    QTest::newRow("more than a datagram holds")
        << QByteArray("<contactinfo>" + QByteArray(70000, ' ') + "</contactinfo>")
        << int(LiveRefusal::kTooLong);
  }
  void refuses() {
    QFETCH(QByteArray, xml);
    QFETCH(int, refusal);
    const ContactXmlResult r = DecodeContactXml(xml);
    QCOMPARE(int(r.refusal), refusal);
    // A refused message never carries an update.
    QVERIFY(!r.update);
  }
};

QTEST_GUILESS_MAIN(ContactXmlTest)
#include "contact_xml_test.moc"
