// Cards that show the log's fields, the bureau's QR code and texts in any alphabet, checked in
// what the exports write with independent readers: poppler's pdftotext and zbar's zbarimg.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "base/memory_profile.h"
#include "dialogs/extras_dialog.h"
#include "dialogs/extras_form.h"
#include "dialogs/property_dialog.h"
#include "dialogs/set_commands.h"
#include "formats/card_document.h"
#include "render/card_fields.h"
#include "render/page_export.h"
#include "support/pdf_tools.h"
#include "support/when_shown.h"

using namespace carteo;
using carteo::test::PageText;

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text zbarimg reads from the codes of `png`; empty when it finds none or isn't installed.
QString DecodedQrCodes(const QString& png) {
  QProcess p;
  p.start(QStringLiteral("zbarimg"),
          {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), png});
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Acts on the Extras dialog once it shows.
void WhenExtrasShown(std::function<void(ExtrasDialog*)> act) {
  test::WhenShown<PropertyDialog>([act](PropertyDialog* dlg) {
    auto* extras = dynamic_cast<ExtrasDialog*>(dlg);
    QVERIFY(extras != nullptr);
    act(extras);
  });
}

}  // namespace

class ModernCardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    profile = std::make_unique<MemoryProfile>();
    app = std::make_unique<AppState>(*profile);
    app->settings.ReadSettings();
    messages = std::make_unique<RecordingMessages>();
    doc = std::make_unique<CardDocument>(app->settings, *messages);
    SetBuiltInCard(doc->card, app->settings);
    doc->card.m_numCards = 1;
    QVERIFY(dir.isValid());
  }

  void namesInFourAlphabetsAndAManagerOnlyWhereThereIsOne() {
    // Polish, Czech, Cyrillic and Japanese; the third station has a QSL manager.
    const char* const names[] = {
        "\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\x74y", "Ji\xC5\x99\xC3\xAD \xC4\x8C\x65rn\xC3\xBD",
        "\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9", "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E"};
    const char* const calls[] = {"SP5AAA", "OK1BBB", "UA3CCC", "JA1DDD"};
    for (int i = 0; i < 4; ++i) {
      QsoFields fields;
      fields.Set(QsoField::kName, names[i]);
      if (i == 2) fields.Set(QsoField::kQslVia, "DL9XYZ");
      QVERIFY(app->qsos.Append({calls[i], "5-Mar-02", "12:34", "14.025 CW", "100", "599"}, fields));
    }
    StoreCardText(doc->card, doc->card.m_extras[0].text, "Tnx ${NAME}");
    StoreCardText(doc->card, doc->card.m_extras[1].text, "via ${QSL_VIA}");
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    QString error;
    QCOMPARE(ExportPdf(*doc, app->qsos, app->qsoStyle, *messages, kLetterPaper, pdf, &error), 4);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int page = 1; page <= 4; ++page) {
      // A CJK font may map a glyph back to a compatibility character (a Kangxi radical for its
      // ideograph); compatibility normalisation gives the ideograph again.
      const QString text = PageText(pdf, page).normalized(QString::NormalizationForm_KC);
      QVERIFY2(text.contains(QStringLiteral("Tnx ") + Utf8(names[page - 1])), qPrintable(text));
      QCOMPARE(text.contains(QStringLiteral("via DL9XYZ")), page == 3);
      QVERIFY(!text.contains(QStringLiteral("${")));
    }
  }

  void theQrCodeDecodesToTheCardsQsos() {
    QsoFields fields;
    fields.Set(QsoField::kQsoDate, "20261217");
    fields.Set(QsoField::kTimeOn, "1804");
    fields.Set(QsoField::kFreq, "7.0123");
    fields.Set(QsoField::kMode, "CW");
    fields.Set(QsoField::kRstSent, "579");
    fields.Set(QsoField::kQslVia, "DL9XYZ");
    fields.Set(QsoField::kQslRcvd, "Y");
    QVERIFY(app->qsos.Append({"EA8AA", "17-Dec-26", "18:04", "7.012 CW", "100", "579"}, fields));
    doc->card.m_qrCode = 1;
    const QString prefix = dir.filePath(QStringLiteral("qr"));
    QString error;
    QCOMPARE(ExportPng(*doc, app->qsos, app->qsoStyle, *messages, kLetterPaper, prefix, &error), 1);
    const std::string want = BureauQrText(std::span(app->qsos.records, 1), {doc->card});
    QCOMPARE(want, std::string("From: N0CALL Via: DL9XYZ To: EA8AA\n"
                               "Date: 17.12.26 Time: 18:04 Band: 40m Mode: CW RST: 579 QSL: TNX"));
    QCOMPARE(DecodedQrCodes(PngPagePath(prefix, 1)).trimmed(), Utf8(want));
  }

  void theExtrasDialogTakesAnyAlphabet() {
    const QString line =
        QString::fromUtf8("Op. \xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9 / \xE6\x9D\xB1\xE4\xBA\xAC");
    WhenExtrasShown([&](ExtrasDialog* dlg) {
      dlg->edit(ExtrasForm::kLines[0].text)->setText(line);
      dlg->accept();
    });
    QVERIFY(RunSetExtrasCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_textEncoding, TextEncoding::kUtf8);
    QCOMPARE(Utf8(doc->card.m_extras[0].text.view()), line);
    // Opened again, the dialog shows it as typed.
    WhenExtrasShown([&](ExtrasDialog* dlg) {
      QCOMPARE(dlg->edit(ExtrasForm::kLines[0].text)->text(), line);
      dlg->reject();
    });
    QVERIFY(!RunSetExtrasCommand(nullptr, *doc, {}));
  }

 private:
  QTemporaryDir dir;
  std::unique_ptr<MemoryProfile> profile;
  std::unique_ptr<AppState> app;
  std::unique_ptr<RecordingMessages> messages;
  std::unique_ptr<CardDocument> doc;
};

QTEST_MAIN(ModernCardTest)
#include "modern_card_test.moc"
