// The Set menu's commands run on a document with their real dialogs, driven as a user would.

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/qt_color.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "dialogs/call_sign_dlg.h"
#include "dialogs/card_options_dlg.h"
#include "dialogs/extras_dlg.h"
#include "dialogs/greeting_dlg.h"
#include "dialogs/info_block_dlg.h"
#include "dialogs/name_address_dlg.h"
#include "dialogs/property_dialog.h"
#include "dialogs/set_commands.h"
#include "dialogs/setup_page_dlg.h"
#include "formats/carteo_doc.h"
#include "support/when_shown.h"

using namespace carteo;
using carteo::test::WhenShown;

namespace {

// Everything of a card that some dialog shows, as the dialogs show it, so two cards can be told
// apart by any field the Set commands edit.
class ShownControls : public ControlPort {
 public:
  std::string GetText(int) override { return {}; }
  void SetText(int id, std::string_view text) override {
    shown += std::to_string(id) + "=" + std::string(text) + ";";
  }
  bool GetCheck(int) override { return false; }
  void SetCheck(int id, bool checked) override {
    shown += std::to_string(id) + (checked ? "x" : "o");
  }
  void LimitText(int, int) override {}
  void Enable(int, bool) override {}
  void Invalidate(int) override {}
  std::string shown;
};

template <class Dlg>
void Show(const CCarteoDoc& doc, ShownControls& controls) {
  Dlg dlg;
  // Card Options alone shows more of the document than its card.
  if constexpr (requires { dlg.CopyFrom(doc.card); }) {
    dlg.CopyFrom(doc.card);
  } else {
    dlg.CopyFrom(doc);
  }
  LoadControls(dlg, controls);
  controls.shown += "|";
}

std::string Snapshot(const CCarteoDoc& doc) {
  ShownControls controls;
  Show<CSetupPageDlg>(doc, controls);
  Show<CCardOptionsDlg>(doc, controls);
  Show<CCallSignDlg>(doc, controls);
  Show<CNameAddressDlg>(doc, controls);
  Show<CInfoBlockDlg>(doc, controls);
  Show<CGreetingDlg>(doc, controls);
  Show<CExtrasDlg>(doc, controls);
  return controls.shown + std::to_string(doc.m_wallpaperLoaded) +
         std::string(TextOf(doc.card.m_callFont)) + std::to_string(doc.card.m_blockLabel);
}

QStringList EnabledSlots(PropertyDialog* dlg) {
  QStringList enabled;
  for (int i = 0; i < kCardSlots; ++i) {
    if (dlg->edit(CSetupPageDlg::kSlotXBox[i])->isEnabled()) enabled << QString::number(i + 1);
  }
  return enabled;
}

// A family the font dialog can offer in bold italic, so a bold italic choice stays one.
QString BoldItalicFamily() {
  for (const QString& family : QFontDatabase::families()) {
    for (const QString& style : QFontDatabase::styles(family)) {
      const QFont font = QFontDatabase::font(family, style, 12);
      if (font.bold() && font.italic()) return family;
    }
  }
  return {};
}

void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace

class SetDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    profile = std::make_unique<MemoryProfile>();
    app = std::make_unique<CCarteoApp>(*profile);
    messages = std::make_unique<RecordingMessages>();
    doc = std::make_unique<CCarteoDoc>(app->settings, *messages);
    doc->OnNewDocument();
    redraws = 0;
  }

  void pageOkCopiesTheLayoutBack() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Setup Page"));
      QCOMPARE(dlg->edit(CSetupPageDlg::kNumCardsBox)->text(), QStringLiteral("2"));
      QCOMPARE(dlg->edit(CSetupPageDlg::kNumCardsBox)->alignment(), Qt::AlignHCenter);
      QCOMPARE(dlg->edit(CSetupPageDlg::kSlotXBox[2])->text(), QStringLiteral("650"));
      QCOMPARE(dlg->edit(CSetupPageDlg::kSlotXBox[2])->alignment(), Qt::AlignRight);
      QCOMPARE(EnabledSlots(dlg), QStringList({"1", "2"}));
      Retype(dlg->edit(CSetupPageDlg::kNumCardsBox), "3");
      Retype(dlg->edit(CSetupPageDlg::kSlotYBox[2]), "-380");
      dlg->check(CSetupPageDlg::kOutlineBox)->click();
      dlg->accept();
    });
    QVERIFY(RunSetPageCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(doc->card.m_numCards, 3);
    QCOMPARE(doc->card.m_cardOrigin[2].y, -380);
    QCOMPARE(doc->card.m_cardOutline, 0);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
    QVERIFY(profile->writes().empty());
  }

  void pageNumberOfCardsStaysBetweenOneAndFour() {
    const std::string before = Snapshot(*doc);
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QLineEdit* number = dlg->edit(CSetupPageDlg::kNumCardsBox);
      Retype(number, "7");
      QCOMPARE(number->text(), QStringLiteral("4"));
      QCOMPARE(EnabledSlots(dlg), QStringList({"1", "2", "3", "4"}));
      Retype(number, "0");
      QCOMPARE(number->text(), QStringLiteral("1"));
      QCOMPARE(EnabledSlots(dlg), QStringList({"1"}));
      QTest::keyClicks(number, "x-");  // digits only
      QCOMPARE(number->text(), QStringLiteral("1"));
      number->clear();
      QCOMPARE(EnabledSlots(dlg), QStringList({"1"}));
      dlg->accept();  // an empty box is no number
      QVERIFY(dlg->isVisible());
      dlg->reject();
    });
    QVERIFY(!RunSetPageCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{"Please enter an integer."});
    QCOMPARE(Snapshot(*doc), before);
    QVERIFY(!doc->IsModified());
    QCOMPARE(redraws, 0);
  }

  void cardDefaultStartupBoxNeedsASavedDocument() {
    for (const std::string& path : {std::string(), std::string("/cards/mine.qsl")}) {
      doc->SetPathName(path);
      bool enabled = true;
      WhenShown<PropertyDialog>([&](PropertyDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Card Options"));
        QCheckBox* box = dlg->check(CCardOptionsDlg::kDefaultBox);
        enabled = box->isEnabled();
        QVERIFY(!box->isChecked());
        if (enabled) box->click();
        dlg->accept();
      });
      QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
      QCOMPARE(enabled, !path.empty());
      QCOMPARE(std::string(TextOf(app->settings.DefaultCard)), path);
      QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultCard")), path);
    }
  }

  void cardWallpaperButtonClearAndCancelledChooser() {
    const std::string bmp = CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp";
    CopyText(doc->card.m_wallpaperPath, "/pics/Tom & Jerry.bmp");
    WhenShown<PropertyDialog>([&](PropertyDialog* dlg) {
      QPushButton* wallpaper = dlg->button(CCardOptionsDlg::kWallpaperButton);
      QCOMPARE(dlg->GetText(CCardOptionsDlg::kWallpaperButton), "/pics/Tom & Jerry.bmp");
      QCOMPARE(wallpaper->text(), QStringLiteral("/pics/Tom && Jerry.bmp"));
      dlg->button(CCardOptionsDlg::kClearButton)->click();
      QCOMPARE(wallpaper->text(), QStringLiteral("none"));
      dlg->SetText(CCardOptionsDlg::kWallpaperButton, bmp);
      WhenShown<QFileDialog>([](QFileDialog* files) {
        QCOMPARE(files->nameFilters(),
                 QStringList({"Windows Bitmap Files (*.bmp)",
                              "Device Independent Bitmap Files (*.dib)", "All Files (*.*)"}));
        QCOMPARE(files->selectedNameFilter(), QStringLiteral("Windows Bitmap Files (*.bmp)"));
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(files->defaultSuffix(), QStringLiteral("bmp"));
        files->reject();
      });
      wallpaper->click();
      QCOMPARE(wallpaper->text(), QStringLiteral("none"));
      dlg->SetText(CCardOptionsDlg::kWallpaperButton, bmp);
      dlg->accept();
    });
    QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
    QCOMPARE(std::string(TextOf(doc->card.m_wallpaperPath)), bmp);
    QVERIFY(doc->m_wallpaperLoaded);
    QCOMPARE(doc->m_wallpaper.GetSize().first, 2);
  }

  void cardBackgroundColourAndCustomColours() {
    WhenShown<PropertyDialog>([this](PropertyDialog* dlg) {
      QLineEdit* box = dlg->edit(CCardOptionsDlg::kColorBox);
      QCOMPARE(box->text(), QString::number(0x00FFF0E0));
      QCOMPARE(box->alignment(), Qt::AlignRight);
      Retype(box, "255");
      QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
      WhenShown<QColorDialog>([this](QColorDialog* colors) {
        QCOMPARE(colors->currentColor(), ToQColor(0x00FFF0E0));  // the value, not the typing
        QCOMPARE(QColorDialog::customColor(4), ToQColor(app->settings.customColors[4]));
        QColorDialog::setCustomColor(5, QColor(1, 2, 3));
        colors->setCurrentColor(QColor(0, 0, 255));
        colors->accept();
      });
      dlg->button(CCardOptionsDlg::kColorButton)->click();
      QCOMPARE(box->text(), QString::number(0x00FF0000));
      dlg->accept();
    });
    QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_cardColor, COLORREF{0x00FF0000});
    QCOMPARE(app->settings.customColors[5], COLORREF{0x00030201});
    QCOMPARE(std::get<std::int32_t>(*profile->Find("Settings", "color5")), 0x00030201);
  }

  void callOkBecomesTheDefaultCall() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Call Sign Properties"));
      QVERIFY(!dlg->edit(CCallSignDlg::kShadowXBox)->isEnabled());
      QVERIFY(!dlg->edit(CCallSignDlg::kShadowYBox)->isEnabled());
      QCOMPARE(dlg->edit(CCallSignDlg::kShadowXBox)->text(), QStringLiteral("0"));
      QLineEdit* call = dlg->edit(CCallSignDlg::kCallBox);
      Retype(call, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24
      QCOMPARE(call->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
      Retype(call, "DL1ABC");
      Retype(dlg->edit(CCallSignDlg::kXBox), "a2-75");
      QCOMPARE(dlg->edit(CCallSignDlg::kXBox)->text(), QStringLiteral("275"));
      dlg->check(CCallSignDlg::kCenteredBox)->click();
      dlg->accept();
    });
    QVERIFY(RunSetCallCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(std::string(TextOf(doc->card.m_call)), std::string("DL1ABC"));
    QCOMPARE(doc->card.m_callPos.x, 275);
    QCOMPARE(doc->card.m_callCentered, std::uint8_t{1});
    QCOMPARE(std::string(TextOf(app->settings.DefaultCall)), std::string("DL1ABC"));
    QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultCall")), "DL1ABC");
    QCOMPARE(redraws, 1);
  }

  void callTypedColourRecoloursTheColorBox() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QLineEdit* color = dlg->edit(CCallSignDlg::kFontBoxes.color);
      QCOMPARE(color->palette().color(QPalette::Text), QColor(0x80, 0, 0));
      Retype(color, "65280");
      QCOMPARE(color->palette().color(QPalette::Text), QColor(0, 255, 0));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_callColor, COLORREF{0x80});
  }

  void callFontChooserTakesFaceSizeAndColour() {
    const QString family = BoldItalicFamily();
    if (family.isEmpty()) QSKIP("no font with a bold italic style is installed");
    QFont chosen;
    WhenShown<PropertyDialog>([&](PropertyDialog* dlg) {
      WhenShown<QFontDialog>([&](QFontDialog* fonts) {
        QCOMPARE(qRound(fonts->currentFont().pointSizeF()), 120);
        fonts->setCurrentFont(QFont(family, 24, QFont::Bold, true));
        chosen = fonts->currentFont();
        WhenShown<QColorDialog>([](QColorDialog* colors) {
          QCOMPARE(colors->currentColor(), QColor(0x80, 0, 0));
          colors->setCurrentColor(QColor(0, 0, 255));
          colors->accept();
        });
        fonts->accept();
      });
      dlg->button(CCallSignDlg::kChooseFontButton)->click();
      QCOMPARE(dlg->edit(CCallSignDlg::kFontBoxes.face)->text(), chosen.family());
      QCOMPARE(dlg->edit(CCallSignDlg::kFontBoxes.color)->text(), QString::number(0x00FF0000));
      QCOMPARE(dlg->edit(CCallSignDlg::kFontBoxes.color)->palette().color(QPalette::Text),
               QColor(0, 0, 255));
      dlg->accept();
    });
    QVERIFY(RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(QString::fromStdString(std::string(TextOf(doc->card.m_callFont))), chosen.family());
    QCOMPARE(doc->card.m_callSize,
             CallFontSizeForHeight(HeightForChooserPoints(chosen.pointSizeF())));
    QCOMPARE(doc->card.m_callColor, COLORREF{0x00FF0000});
  }

  void cancelledColourChooserStillKeepsTheCustomColours() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      WhenShown<QColorDialog>([](QColorDialog* colors) {
        QColorDialog::setCustomColor(3, QColor(9, 8, 7));
        colors->reject();
      });
      dlg->button(CCallSignDlg::kColorButton)->click();
      QCOMPARE(dlg->edit(CCallSignDlg::kFontBoxes.color)->text(), QStringLiteral("128"));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(app->settings.customColors[3], COLORREF{0x00070809});
    QVERIFY(profile->writes().empty());
  }

  void refusedOkKeepsTheDialogOpenAndTheCardUntouched() {
    const std::string before = Snapshot(*doc);
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      Retype(dlg->edit(CCallSignDlg::kCallBox), "K1XYZ");
      dlg->edit(CCallSignDlg::kFontBoxes.size)->clear();
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), dlg->edit(CCallSignDlg::kFontBoxes.size));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{"Please enter an integer."});
    QCOMPARE(Snapshot(*doc), before);
    QCOMPARE(redraws, 0);
    QVERIFY(!doc->IsModified());
  }

  void addressOkBecomesTheDefaultAddress() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Name/Address Properties"));
      QCOMPARE(dlg->edit(CNameAddressDlg::kLineBox[0])->text(), QStringLiteral("Chris Q Sample"));
      QCOMPARE(dlg->edit(CNameAddressDlg::kFontBoxes.color)->palette().color(QPalette::Text),
               QColor(0, 0, 0x80));
      dlg->edit(CNameAddressDlg::kLineBox[3])->setText(QString::fromUtf8("Köln"));
      dlg->accept();
    });
    QVERIFY(RunSetAddressCommand(nullptr, *doc, {}));
    QCOMPARE(std::string(TextOf(doc->card.m_addrLines[3])), std::string("K\xF6ln"));
    QCOMPARE(std::string(TextOf(app->settings.DefaultAddr4)), std::string("K\xF6ln"));
    QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultAddr1")), "Chris Q Sample");
  }

  void blockLabelBoxesExcludeEachOther() {
    doc->card.m_blockLabel = 2;
    doc->card.m_blockFilled = 0;
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Set Info Block Properties"));
      QCheckBox* label89 = dlg->check(CInfoBlockDlg::kLabel89Box);
      QCheckBox* label102 = dlg->check(CInfoBlockDlg::kLabel102Box);
      QCheckBox* fill = dlg->check(CInfoBlockDlg::kFillBox);
      QVERIFY(label102->isChecked());
      QVERIFY(fill->isChecked());
      QVERIFY(!fill->isEnabled());
      QTest::mouseClick(label89, Qt::LeftButton);
      QVERIFY(label89->isChecked());
      QVERIFY(!label102->isChecked());
      QTest::mouseClick(label102, Qt::LeftButton);
      QVERIFY(!label89->isChecked());
      QVERIFY(label102->isChecked());
      dlg->check(CInfoBlockDlg::kDisableBox)->click();
      QVERIFY(!label89->isEnabled());
      QVERIFY(!label102->isEnabled());
      QVERIFY(!fill->isEnabled());
      QVERIFY(label102->isChecked());
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(doc->card.m_blockLabel, 2);
    QCOMPARE(doc->card.m_blockFilled, std::uint8_t{1});
    QCOMPARE(doc->card.m_blockDisabled, 1);
    QCOMPARE(profile->writes().size(), std::size_t{26});
    QCOMPARE(redraws, 1);
  }

  void blockColourBoxesShowTheBlocksColours() {
    doc->card.m_blockStyle.color = 0x000000FF;
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      for (int id : {CInfoBlockDlg::kFontBoxes.color, CInfoBlockDlg::kBackgroundBox}) {
        QLineEdit* box = dlg->edit(id);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(box->palette().color(QPalette::Base), ToQColor(0x00F0FFFF));
      }
      QCOMPARE(dlg->edit(CInfoBlockDlg::kBackgroundBox)->alignment(), Qt::AlignRight);
      WhenShown<QColorDialog>([](QColorDialog* colors) {
        colors->setCurrentColor(QColor(0, 255, 0));
        colors->accept();
      });
      dlg->button(CInfoBlockDlg::kBackgroundButton)->click();
      QCOMPARE(dlg->edit(CInfoBlockDlg::kFontBoxes.color)->palette().color(QPalette::Base),
               QColor(0, 255, 0));
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_blockBackground, COLORREF{0x0000FF00});
  }

  void greetingUpperGroupIsThe73Line() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Setup Greeting Line"));
      QCOMPARE(dlg->button(CGreetingDlg::kUpper.chooseFontButton)->text(),
               QStringLiteral("Choose &Font"));
      QCOMPARE(dlg->button(CGreetingDlg::kLower.chooseFontButton)->text(),
               QStringLiteral("Choose F&ont"));
      Retype(dlg->edit(CGreetingDlg::kUpper.text), "73 es GL");
      Retype(dlg->edit(CGreetingDlg::kLower.font.size), "14");
      dlg->accept();
    });
    QVERIFY(RunSetGreetingCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(std::string(TextOf(doc->card.m_73Text)), std::string("73 es GL"));
    QCOMPARE(doc->card.m_pseTnxStyle.size, 14);
    QCOMPARE(doc->card.m_73Style.size, 12);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
    QVERIFY(profile->writes().empty());
  }

  void greetingFontChoosersChangeOnlyTheirGroup() {
    const QString family = BoldItalicFamily();
    if (family.isEmpty()) QSKIP("no font with a bold italic style is installed");
    QFont chosen;
    WhenShown<PropertyDialog>([&](PropertyDialog* dlg) {
      WhenShown<QFontDialog>([&](QFontDialog* fonts) {
        QCOMPARE(qRound(fonts->currentFont().pointSizeF()), 12);
        QVERIFY(!fonts->currentFont().bold());
        fonts->setCurrentFont(QFont(family, 18, QFont::Bold, true));
        chosen = fonts->currentFont();
        // Cancelling the colour step keeps the colour and still takes the font.
        WhenShown<QColorDialog>([](QColorDialog* colors) { colors->reject(); });
        fonts->accept();
      });
      dlg->button(CGreetingDlg::kLower.chooseFontButton)->click();
      QCOMPARE(dlg->edit(CGreetingDlg::kLower.font.size)->text(), QStringLiteral("18"));
      QCOMPARE(dlg->edit(CGreetingDlg::kUpper.font.size)->text(), QStringLiteral("12"));
      dlg->accept();
    });
    QVERIFY(RunSetGreetingCommand(nullptr, *doc, {}));
    QCOMPARE(QString::fromStdString(std::string(TextOf(doc->card.m_pseTnxStyle.face))),
             chosen.family());
    QCOMPARE(doc->card.m_pseTnxStyle.size, 18);
    QCOMPARE(doc->card.m_pseTnxStyle.weight, 700);
    QCOMPARE(doc->card.m_pseTnxStyle.italic, 1);
    QCOMPARE(doc->card.m_pseTnxStyle.color, COLORREF{0});
    QCOMPARE(std::string(TextOf(doc->card.m_73Style.face)), std::string("Times New Roman"));
    QCOMPARE(doc->card.m_73Style.weight, 400);
  }

  void extrasLimitsPerLine() {
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Extras Properties"));
      QLineEdit* line1 = dlg->edit(CExtrasDlg::kLines[0].text);
      QLineEdit* line3 = dlg->edit(CExtrasDlg::kLines[2].text);
      Retype(line3, QString(125, u'c'));
      QCOMPARE(line3->text().size(), 119);
      line3->setText(QString(101, u'c'));
      line1->setText(QString(101, u'a'));  // as a template file could bring it
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), line1);
      line1->setText(QStringLiteral("Grid EN50"));
      dlg->accept();
    });
    QVERIFY(RunSetExtrasCommand(nullptr, *doc, {}));
    QCOMPARE(messages->texts,
             std::vector<std::string>{"Please enter no more than 100 characters."});
    QCOMPARE(std::string(TextOf(doc->card.m_extras[0].text)), std::string("Grid EN50"));
    QCOMPARE(TextOf(doc->card.m_extras[2].text).size(), std::size_t{101});
    QVERIFY(profile->writes().empty());
  }

  void cancelChangesNothingInAnyDialog() {
    for (const SetCommand& command : kSetCommands) {
      init();
      doc->SetPathName("/cards/mine.qsl");
      const std::string before = Snapshot(*doc);
      WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
        for (QLineEdit* box : dlg->findChildren<QLineEdit*>()) {
          if (box->isEnabled()) box->setText(QStringLiteral("7"));
        }
        for (QCheckBox* box : dlg->findChildren<QCheckBox*>()) {
          if (box->isEnabled()) box->click();
        }
        dlg->reject();
      });
      QVERIFY2(!command.run(nullptr, *doc, [this] { ++redraws; }),
               qPrintable(QString::number(command.id)));
      QVERIFY2(Snapshot(*doc) == before, qPrintable(QString::number(command.id)));
      QVERIFY2(!doc->IsModified(), qPrintable(QString::number(command.id)));
      QVERIFY2(redraws == 0, qPrintable(QString::number(command.id)));
      QVERIFY2(profile->writes().empty(), qPrintable(QString::number(command.id)));
      QCOMPARE(std::string(TextOf(app->settings.DefaultCard)), std::string());
    }
  }

 private:
  std::unique_ptr<MemoryProfile> profile;
  std::unique_ptr<CCarteoApp> app;
  std::unique_ptr<RecordingMessages> messages;
  std::unique_ptr<CCarteoDoc> doc;
  int redraws = 0;
};

QTEST_MAIN(SetDialogsTest)
#include "set_dialogs_test.moc"
