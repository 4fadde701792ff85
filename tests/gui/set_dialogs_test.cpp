// The Set menu's commands run on a document with their real dialogs, driven as a user would.

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "app/app_state.h"
#include "app/qt_color.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "dialogs/call_sign_dialog.h"
#include "dialogs/call_sign_form.h"
#include "dialogs/card_options_dialog.h"
#include "dialogs/card_options_form.h"
#include "dialogs/extras_dialog.h"
#include "dialogs/extras_form.h"
#include "dialogs/greeting_dialog.h"
#include "dialogs/greeting_form.h"
#include "dialogs/info_block_dialog.h"
#include "dialogs/info_block_form.h"
#include "dialogs/name_address_dialog.h"
#include "dialogs/name_address_form.h"
#include "dialogs/pictures_dialog.h"
#include "dialogs/pictures_form.h"
#include "dialogs/property_dialog.h"
#include "dialogs/qr_code_dialog.h"
#include "dialogs/qr_code_form.h"
#include "dialogs/set_commands.h"
#include "dialogs/setup_page_dialog.h"
#include "dialogs/setup_page_form.h"
#include "formats/card_document.h"
#include "import/import_options_dialog.h"
#include "model/card_field_names.h"
#include "qso/edit_qso_dialog.h"
#include "support/when_shown.h"

using namespace carteo;
using carteo::test::ColorButton;
using carteo::test::WhenShown;

namespace {

// Everything of a card that some dialog shows, as the dialogs show it, so two cards can be told
// apart by any field the Set commands edit.
template <class Field>
class ShownControls : public ControlPort<Field> {
 public:
  // Keeps a reference to the caller's string, which must outlive these controls; every SetText and
  // SetCheck appends to it, so the string grows in the order LoadControls writes the fields.
  explicit ShownControls(std::string& shown) : shown_(shown) {}
  // Only what LoadControls writes is recorded, so reads answer empty or false and never feed a
  // value back into the form.
  std::string GetText(Field) override { return {}; }
  // Appends the field's number, "=", the text and ";", e.g. field 3 with "DL1ABC" adds
  // "3=DL1ABC;". The semicolon keeps two neighbouring texts from running together into one that
  // another card could also produce.
  void SetText(Field field, std::string_view text) override {
    shown_ += std::to_string(static_cast<int>(field)) + "=" + std::string(text) + ";";
  }
  // Choices, limits, enabling and invalidation carry no value of the card, so they add nothing to
  // the record.
  void SetChoices(Field, std::span<const std::string_view>) override {}
  bool GetCheck(Field) override { return false; }
  // A check adds the field's number followed by "x" when checked or "o" when not, e.g. field 5
  // checked adds "5x".
  void SetCheck(Field field, bool checked) override {
    shown_ += std::to_string(static_cast<int>(field)) + (checked ? "x" : "o");
  }
  void LimitText(Field, int) override {}
  void Enable(Field, bool) override {}
  void Invalidate(Field) override {}
  // Reports every face as installed, so what the forms load does not turn on the fonts of the
  // machine running the test.
  bool FontInstalled(std::string_view) override { return true; }

 private:
  std::string& shown_;
};

// Builds a fresh form of type Dlg, fills it from the document and appends its controls to `shown`,
// closing the form's part with "|".
template <class Dlg>
void Show(const CardDocument& doc, std::string& shown) {
  Dlg dlg;
  ShownControls<typename Dlg::Field> controls(shown);
  // Card Options alone shows more of the document than its card.
  if constexpr (requires { dlg.CopyFrom(doc.card); }) {
    dlg.CopyFrom(doc.card);
  } else {
    dlg.CopyFrom(doc);
  }
  // LoadControls pushes the form's values into the controls, which is how they reach `shown`
  // through SetText and SetCheck.
  LoadControls(dlg, controls);
  shown += "|";
}

// Joins what the nine forms show, always in the same order, then three values read straight from
// the document. Two snapshots are equal only when each form loads alike and those three values
// match, which the tests use to prove a cancelled or refused dialog left the card as it was.
std::string Snapshot(const CardDocument& doc) {
  std::string shown;
  Show<SetupPageForm>(doc, shown);
  Show<CardOptionsForm>(doc, shown);
  Show<CallSignForm>(doc, shown);
  Show<NameAddressForm>(doc, shown);
  Show<InfoBlockForm>(doc, shown);
  Show<GreetingForm>(doc, shown);
  Show<ExtrasForm>(doc, shown);
  Show<QrCodeForm>(doc, shown);
  Show<PicturesForm>(doc, shown);
  // The loaded-wallpaper flag, the call font and the block label are added outside the forms'
  // records.
  return shown + std::to_string(doc.m_wallpaperLoaded) + std::string(doc.card.m_callFont.view()) +
         std::to_string(doc.card.m_blockLabel);
}

// Runs `act` on the property dialog of type `Window` once it shows; the windows carry no
// meta-object of their own, so the shown dialog is told by its C++ type.
template <class Window>
void WhenShownAs(std::function<void(Window*)> act) {
  // Waits for any PropertyDialog to show, then checks that it is the expected window before acting
  // on it.
  WhenShown<PropertyDialog>([act](PropertyDialog* dlg) {
    auto* window = dynamic_cast<Window*>(dlg);
    // On failure QVERIFY returns from this lambda, so `act` never runs on a window of the wrong
    // type.
    QVERIFY(window != nullptr);
    act(window);
  });
}

// Lists the 1-based numbers of the card places whose X box is enabled; with two cards in use the
// result is {"1", "2"}.
QStringList EnabledSlots(SetupPageDialog* dlg) {
  QStringList enabled;
  for (int i = 0; i < kCardSlots; ++i) {
    if (dlg->edit(SetupPageForm::kSlotX[i])->isEnabled()) enabled << QString::number(i + 1);
  }
  return enabled;
}

// The fields of `Window`'s logic that the window left without a widget, by their number.
template <class Window>
QList<int> UnboundFields(const Window& window) {
  using Field = typename Window::FieldType;
  // Tries every field number from 0 to kFieldCount minus one, cast back to the enum, and keeps
  // those for which the window returns no widget.
  QList<int> unbound;
  for (int i = 0; i < kFieldCount<Field>; ++i) {
    if (window.widget(static_cast<Field>(i)) == nullptr) unbound << i;
  }
  return unbound;
}

// Makes a default form and a window around it with no parent; nothing is shown, only the window's
// widget lookup is used.
template <class Window, class Dlg>
QList<int> UnboundFieldsOf(Settings& settings, MessageSink& messages) {
  Dlg dlg;
  const Window window(nullptr, dlg, settings, messages);
  return UnboundFields(window);
}

// Import Options is built from an ImportOptions value rather than a form, so it has its own
// builder with the same signature as the other checks.
QList<int> UnboundImportOptionsFields(Settings& settings, MessageSink& messages) {
  const ImportOptionsDialog window(nullptr, ImportOptions(), settings, messages);
  return UnboundFields(window);
}

using UnboundCheck = QList<int> (*)(Settings&, MessageSink&);

// A family the font dialog can offer in bold italic, so a bold italic choice stays one.
QString BoldItalicFamily() {
  // Goes through every family and each of its styles, and returns the first family whose 12-point
  // font is both bold and italic.
  for (const QString& family : QFontDatabase::families()) {
    for (const QString& style : QFontDatabase::styles(family)) {
      const QFont font = QFontDatabase::font(family, style, 12);
      if (font.bold() && font.italic()) return family;
    }
  }
  // No such family gives an empty string, which the font tests turn into a skip.
  return {};
}

// Replaces a box's text by keys, as a user would: focus, select all, Delete, then type each
// character. Validators, length limits and edit handlers therefore act on the text just as they do
// for typing.
void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace

// The data-driven tests put these types into QTest columns, which needs them to be known
// meta-types.
Q_DECLARE_METATYPE(UnboundCheck)
Q_DECLARE_METATYPE(carteo::SetCommand)

class SetDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test, so every test starts from a new in-memory profile, fresh settings, an
  // empty message log and a new document.
  void init() {
    profile = std::make_unique<MemoryProfile>();
    app = std::make_unique<AppState>(*profile);
    messages = std::make_unique<RecordingMessages>();
    // The document is built from the settings and the message recorder, so it must come after
    // both.
    doc = std::make_unique<CardDocument>(app->settings, *messages);
    doc->OnNewDocument();
    redraws = 0;
  }

  // A new document starts with two cards. The third place already holds 650 in X, but its box
  // stays disabled until the count reaches 3.
  void pageOkCopiesTheLayoutBack() {
    WhenShownAs<SetupPageDialog>([](SetupPageDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Setup Page"));
      QCOMPARE(dlg->edit(SetupPageForm::Field::kNumCards)->text(), QStringLiteral("2"));
      QCOMPARE(dlg->edit(SetupPageForm::Field::kNumCards)->alignment(), Qt::AlignHCenter);
      QCOMPARE(dlg->edit(SetupPageForm::kSlotX[2])->text(), QStringLiteral("650"));
      QCOMPARE(dlg->edit(SetupPageForm::kSlotX[2])->alignment(), Qt::AlignRight);
      QCOMPARE(EnabledSlots(dlg), QStringList({"1", "2"}));
      Retype(dlg->edit(SetupPageForm::Field::kNumCards), "3");
      Retype(dlg->edit(SetupPageForm::kSlotY[2]), "-380");
      // The outline box starts checked, so one click turns it off, which the card stores as 0.
      dlg->check(SetupPageForm::Field::kOutline)->click();
      dlg->accept();
    });
    // The command returns true when OK is taken; the callback counts how many redraws it asks for.
    QVERIFY(RunSetPageCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(doc->card.m_numCards, 3);
    QCOMPARE(doc->card.m_cardOrigin[2].y, -380);
    QCOMPARE(doc->card.m_cardOutline, 0);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
    // Setup Page writes nothing to the profile.
    QVERIFY(profile->writes().empty());
  }

  // The layouts that fit the paper of Print Setup fill the boxes; a place past the printable
  // area is named below them, and OK still takes it.
  void pageOffersLayoutsAndWarnsOfPlacesPastThePrintableArea() {
    // The paper is written before the dialog opens; clearing the log keeps that write out of the
    // profile's record.
    profile->WriteString("Settings", "Paper", "a4");
    profile->ClearLog();
    WhenShownAs<SetupPageDialog>([](SetupPageDialog* dlg) {
      QComboBox* layouts = dlg->layouts();
      QCOMPARE(layouts->count(), 6);  // the boxes as typed, then A4's five layouts
      QCOMPARE(layouts->itemText(0), QStringLiteral("Places as typed below (a4 paper)"));
      QCOMPARE(layouts->itemText(3), QStringLiteral("3 cards, portrait, centred"));
      QCOMPARE(dlg->warning()->text(), QString());
      // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so
      // the signal is emitted here to act as the user.
      layouts->setCurrentIndex(3);
      emit layouts->activated(3);
      // Picking the "3 cards, portrait, centred" row fills the count and every place of that
      // layout into the boxes.
      QCOMPARE(dlg->edit(SetupPageForm::Field::kNumCards)->text(), QStringLiteral("3"));
      QCOMPARE(dlg->edit(SetupPageForm::kSlotX[0])->text(), QStringLiteral("138"));
      QCOMPARE(dlg->edit(SetupPageForm::kSlotY[2])->text(), QStringLiteral("-1109"));
      QCOMPARE(dlg->warning()->text(), QString());
      Retype(dlg->edit(SetupPageForm::kSlotY[1]), "-1160");
      // Moving card 2 down to -1160 puts it past the printable area, and the warning names it by
      // its 1-based number.
      QCOMPARE(dlg->warning()->text(),
               QStringLiteral("Card 2 runs past the printable area of the paper."));
      // An unused place is not looked at.
      Retype(dlg->edit(SetupPageForm::Field::kNumCards), "1");
      QCOMPARE(dlg->warning()->text(), QString());
      // With two cards again, card 2 is back in use and still off the paper, yet OK is taken, as
      // the checks after the run show.
      Retype(dlg->edit(SetupPageForm::Field::kNumCards), "2");
      dlg->accept();
    });
    QVERIFY(RunSetPageCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(doc->card.m_numCards, 2);
    QCOMPARE(doc->card.m_cardOrigin[1].y, -1160);
  }

  // The count box clamps what is typed: 7 shows as 4 with all four places enabled, and 0 shows as
  // 1 with only the first enabled.
  void pageNumberOfCardsStaysBetweenOneAndFour() {
    const std::string before = Snapshot(*doc);
    WhenShownAs<SetupPageDialog>([](SetupPageDialog* dlg) {
      QLineEdit* number = dlg->edit(SetupPageForm::Field::kNumCards);
      Retype(number, "7");
      QCOMPARE(number->text(), QStringLiteral("4"));
      QCOMPARE(EnabledSlots(dlg), QStringList({"1", "2", "3", "4"}));
      Retype(number, "0");
      QCOMPARE(number->text(), QStringLiteral("1"));
      QCOMPARE(EnabledSlots(dlg), QStringList({"1"}));
      QTest::keyClicks(number, "x-");  // digits only
      QCOMPARE(number->text(), QStringLiteral("1"));
      // An empty box leaves the places enabled for the last count it held.
      number->clear();
      QCOMPARE(EnabledSlots(dlg), QStringList({"1"}));
      dlg->accept();  // an empty box is no number
      QVERIFY(dlg->isVisible());
      dlg->reject();
    });
    // Cancel makes the command return false. The only message is the one from the refused OK, and
    // the snapshot shows no change.
    QVERIFY(!RunSetPageCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{"Please enter an integer."});
    QCOMPARE(Snapshot(*doc), before);
    QVERIFY(!doc->IsModified());
    QCOMPARE(redraws, 0);
  }

  // One row has no path, as for a document never saved, and one row has a saved path.
  void cardDefaultStartupBoxNeedsASavedDocument_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("never saved") << QString();
    QTest::newRow("saved") << QStringLiteral("/cards/mine.qsl");
  }

  // The "default" box is enabled only when the document has a path, and it starts unchecked. When
  // enabled, it is clicked. Both rows then expect the DefaultCard setting and the profile entry to
  // equal the path, which is an empty string for the unsaved document.
  void cardDefaultStartupBoxNeedsASavedDocument() {
    QFETCH(QString, path);
    const std::string pathName = path.toStdString();
    doc->SetPathName(pathName);
    // Starts true, so a dialog that never shows makes the comparison fail for the unsaved row.
    bool enabled = true;
    WhenShownAs<CardOptionsDialog>([&](CardOptionsDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Card Options"));
      QCheckBox* box = dlg->check(CardOptionsForm::Field::kDefault);
      enabled = box->isEnabled();
      QVERIFY(!box->isChecked());
      if (enabled) box->click();
      dlg->accept();
    });
    QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
    QCOMPARE(enabled, !pathName.empty());
    QCOMPARE(std::string(app->settings.DefaultCard.view()), pathName);
    QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultCard")), pathName);
  }

  void cardWallpaperButtonClearAndCancelledChooser() {
    // The test-data directory macro and the literal are joined into one string at compile time.
    const std::string bmp = CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp";
    // An ampersand in the path shows how the button's label differs from the stored text.
    doc->card.m_wallpaperPath = "/pics/Tom & Jerry.bmp";
    WhenShownAs<CardOptionsDialog>([&](CardOptionsDialog* dlg) {
      QPushButton* wallpaper = dlg->button(CardOptionsForm::Field::kWallpaper);
      QCOMPARE(dlg->GetText(CardOptionsForm::Field::kWallpaper), "/pics/Tom & Jerry.bmp");
      // A single & in a button label marks a shortcut letter, so the label doubles it while
      // GetText still returns the path as stored.
      QCOMPARE(wallpaper->text(), QStringLiteral("/pics/Tom && Jerry.bmp"));
      // Clear empties the wallpaper, and the button then reads "none".
      dlg->button(CardOptionsForm::Field::kClear)->click();
      QCOMPARE(wallpaper->text(), QStringLiteral("none"));
      dlg->SetText(CardOptionsForm::Field::kWallpaper, bmp);
      // Checks that the chooser offers the picture filters with "Pictures" preselected, takes only
      // existing files and defaults to the .bmp suffix, then cancels it.
      WhenShown<QFileDialog>([](QFileDialog* files) {
        QCOMPARE(
            files->nameFilters(),
            QStringList({"Pictures (*.bmp *.dib *.png *.jpg *.jpeg)",
                         "Windows Bitmap Files (*.bmp)", "Device Independent Bitmap Files (*.dib)",
                         "PNG Files (*.png)", "JPEG Files (*.jpg *.jpeg)", "All Files (*.*)"}));
        QCOMPARE(files->selectedNameFilter(),
                 QStringLiteral("Pictures (*.bmp *.dib *.png *.jpg *.jpeg)"));
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(files->defaultSuffix(), QStringLiteral("bmp"));
        files->reject();
      });
      // After the cancelled chooser, the button still reads "none".
      wallpaper->click();
      QCOMPARE(wallpaper->text(), QStringLiteral("none"));
      // The path is set again after the cancelled chooser, so OK takes the bitmap whatever the
      // cancel left in the field.
      dlg->SetText(CardOptionsForm::Field::kWallpaper, bmp);
      dlg->accept();
    });
    QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
    QCOMPARE(std::string(doc->card.m_wallpaperPath.view()), bmp);
    QVERIFY(doc->m_wallpaperLoaded);
    // OK loads the wallpaper; the test bitmap is 2 pixels wide.
    QCOMPARE(doc->m_wallpaper.GetSize().first, 2);
  }

  // The number in the box keeps red in its low byte: typing 255 paints the box red. Picking pure
  // blue in the chooser writes 0x00FF0000, which is 16711680. Custom colour 5 set to (1, 2, 3) is
  // kept as 0x00030201, both in the settings and in the profile key "color5".
  void cardBackgroundColourAndCustomColours() {
    WhenShownAs<CardOptionsDialog>([this](CardOptionsDialog* dlg) {
      QLineEdit* box = dlg->edit(CardOptionsForm::Field::kColor);
      QCOMPARE(box->text(), QString::number(0x00FFF0E0));
      QCOMPARE(box->alignment(), Qt::AlignRight);
      Retype(box, "255");
      QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
      WhenShown<QColorDialog>([this](QColorDialog* colors) {
        // The chooser opens on the stored colour, not on the 255 just typed.
        QCOMPARE(colors->currentColor(),
                 ToQColor(Colour{0x00FFF0E0}));  // the value, not the typing
        QCOMPARE(QColorDialog::customColor(4), ToQColor(app->settings.customColors[4]));
        // Custom colours changed in the chooser are taken back into the settings when it closes.
        QColorDialog::setCustomColor(5, QColor(1, 2, 3));
        colors->setCurrentColor(QColor(0, 0, 255));
        colors->accept();
      });
      dlg->button(CardOptionsForm::Field::kColorButton)->click();
      // Blue (0, 0, 255) comes back as 0x00FF0000.
      QCOMPARE(box->text(), QString::number(0x00FF0000));
      dlg->accept();
    });
    QVERIFY(RunSetCardCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_cardColor, Colour{0x00FF0000});
    QCOMPARE(app->settings.customColors[5], Colour{0x00030201});
    QCOMPARE(std::get<std::int32_t>(*profile->Find("Settings", "color5")), 0x00030201);
  }

  // The shadow offset boxes start disabled and show 0. The call box keeps at most 23 characters,
  // so 24 typed letters lose the last. The X box drops anything but digits, so "a2-75" becomes
  // 275. OK makes the call the default call, both in the settings and in the profile.
  void callOkBecomesTheDefaultCall() {
    WhenShownAs<CallSignDialog>([](CallSignDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Call Sign Properties"));
      QVERIFY(!dlg->edit(CallSignForm::Field::kShadowX)->isEnabled());
      QVERIFY(!dlg->edit(CallSignForm::Field::kShadowY)->isEnabled());
      QCOMPARE(dlg->edit(CallSignForm::Field::kShadowX)->text(), QStringLiteral("0"));
      QLineEdit* call = dlg->edit(CallSignForm::Field::kCall);
      Retype(call, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24
      QCOMPARE(call->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
      Retype(call, "DL1ABC");
      Retype(dlg->edit(CallSignForm::Field::kX), "a2-75");
      QCOMPARE(dlg->edit(CallSignForm::Field::kX)->text(), QStringLiteral("275"));
      dlg->check(CallSignForm::Field::kCentered)->click();
      dlg->accept();
    });
    // Besides the card, OK writes DefaultCall to the profile.
    QVERIFY(RunSetCallCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(std::string(doc->card.m_call.view()), std::string("DL1ABC"));
    QCOMPARE(doc->card.m_callPos.x, 275);
    QCOMPARE(doc->card.m_callCentered, std::uint8_t{1});
    QCOMPARE(std::string(app->settings.DefaultCall.view()), std::string("DL1ABC"));
    QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultCall")), "DL1ABC");
    QCOMPARE(redraws, 1);
  }

  // The colour box shows its own number in its text colour: 0x80 draws dark red (0x80, 0, 0), and
  // typed 65280 draws green (0, 255, 0).
  void callTypedColourRecoloursTheColorBox() {
    WhenShownAs<CallSignDialog>([](CallSignDialog* dlg) {
      QLineEdit* color = dlg->edit(CallSignForm::Field::kColor);
      QCOMPARE(color->palette().color(QPalette::Text), QColor(0x80, 0, 0));
      Retype(color, "65280");
      QCOMPARE(color->palette().color(QPalette::Text), QColor(0, 255, 0));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, {}));
    // Cancel leaves the stored colour at 0x80.
    QCOMPARE(doc->card.m_callColor, Colour{0x80});
  }

  // The font chooser opens at 120 points. The face, the size and a colour picked through the
  // chooser's own colour button all come back into the dialog.
  void callFontChooserTakesFaceSizeAndColour() {
    const QString family = BoldItalicFamily();
    if (family.isEmpty()) QSKIP("no font with a bold italic style is installed");
    QFont chosen;
    WhenShownAs<CallSignDialog>([&](CallSignDialog* dlg) {
      WhenShown<QFontDialog>([&](QFontDialog* fonts) {
        // The size passes through HeightForChooserPoints and then CallFontSizeForHeight on OK, so
        // only the stored size is compared through that chain.
        QCOMPARE(qRound(fonts->currentFont().pointSizeF()), 120);
        fonts->setCurrentFont(QFont(family, 24, QFont::Bold, true));
        chosen = fonts->currentFont();
        WhenShown<QColorDialog>([](QColorDialog* colors) {
          QCOMPARE(colors->currentColor(), QColor(0x80, 0, 0));
          colors->setCurrentColor(QColor(0, 0, 255));
          colors->accept();
        });
        // ColorButton finds the colour button inside the font chooser, which opens a colour
        // chooser starting from the element's colour, here dark red.
        ColorButton(fonts)->click();
        fonts->accept();
      });
      dlg->button(CallSignForm::Field::kChooseFont)->click();
      // The face box takes the family the chooser settled on, not the name asked for.
      QCOMPARE(dlg->edit(CallSignForm::Field::kFace)->text(), chosen.family());
      QCOMPARE(dlg->edit(CallSignForm::Field::kColor)->text(), QString::number(0x00FF0000));
      QCOMPARE(dlg->edit(CallSignForm::Field::kColor)->palette().color(QPalette::Text),
               QColor(0, 0, 255));
      dlg->accept();
    });
    QVERIFY(RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(QString::fromStdString(std::string(doc->card.m_callFont.view())), chosen.family());
    QCOMPARE(doc->card.m_callSize,
             CallFontSizeForHeight(HeightForChooserPoints(chosen.pointSizeF())));
    QCOMPARE(doc->card.m_callColor, Colour{0x00FF0000});
  }

  // When the font chooser is OK'd with its face unchanged, the dialog keeps Courier New and must
  // not open a colour chooser. The flag lives in a shared pointer, so the timer lambda still owns
  // it whenever it runs.
  void callFontOkWithoutAnotherFaceKeepsTheFaceAndAsksNoColour() {
    const auto colourShown = std::make_shared<bool>(false);
    WhenShownAs<CallSignDialog>([&](CallSignDialog* dlg) {
      WhenShown<QFontDialog>([colourShown](QFontDialog* fonts) {
        fonts->accept();
        // A zero-time timer runs once the event loop turns after the font chooser closes. If a
        // colour chooser is then the active modal window, it is noted and cancelled, so the test
        // fails rather than waits.
        QTimer::singleShot(0, [colourShown] {
          if (auto* colors = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            *colourShown = true;
            colors->reject();
          }
        });
      });
      dlg->button(CallSignForm::Field::kChooseFont)->click();
      // Courier New is the call font of a new document.
      QCOMPARE(dlg->edit(CallSignForm::Field::kFace)->text(), QStringLiteral("Courier New"));
      dlg->accept();
    });
    QVERIFY(RunSetCallCommand(nullptr, *doc, {}));
    QVERIFY(!*colourShown);
    QCOMPARE(std::string(doc->card.m_callFont.view()), std::string("Courier New"));
    QCOMPARE(doc->card.m_callColor, Colour{0x80});
  }

  // The chooser opens on the family that draws the element's face here: the face itself when it
  // is installed, else the font that stands in for it, not the application's own font.
  void theFontChooserOpensOnTheElementsFace() {
    // Tries the first installed family and then Courier New, which may not be installed. drawnBy
    // is the family Qt resolves for that face, the one that really draws it.
    const QString installed = QFontDatabase::families().value(0);
    QVERIFY(!installed.isEmpty());
    for (const QString& face : {installed, QStringLiteral("Courier New")}) {
      doc->card.m_callFont = ToCp1252(face);
      // QFontInfo reports the family actually matched, which differs from the requested name when
      // the face is missing.
      const QString drawnBy = QFontInfo(QFont(face)).family();
      QString shown;
      WhenShownAs<CallSignDialog>([&](CallSignDialog* dlg) {
        WhenShown<QFontDialog>([&](QFontDialog* fonts) {
          shown = fonts->currentFont().family();
          fonts->reject();
        });
        dlg->button(CallSignForm::Field::kChooseFont)->click();
        dlg->reject();
      });
      // The dialog is cancelled, so the command's result is not checked.
      RunSetCallCommand(nullptr, *doc, {});
      QCOMPARE(shown, drawnBy);
      // For an installed face, the chooser opens on exactly that name.
      if (face == installed) QCOMPARE(shown, installed);
    }
  }

  // A face that no installed font has is refused on OK, with one message and the focus on the face
  // box. An installed family's name is then taken.
  void aTypedFaceThatNoInstalledFontHasIsRefused() {
    WhenShownAs<CallSignDialog>([](CallSignDialog* dlg) {
      QLineEdit* face = dlg->edit(CallSignForm::Field::kFace);
      // "100" is used as a name that no family is expected to carry.
      Retype(face, "100");
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), face);
      Retype(face, QFontDatabase::families().value(0));
      dlg->accept();
      QVERIFY(!dlg->isVisible());
    });
    QVERIFY(RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(messages->texts,
             std::vector<std::string>{"Face: no font named \"100\" is installed. Type the name of "
                                      "one, or pick one with Choose Font."});
    // The stored face is compared through Latin-1, so the first family's name is expected to be
    // plain single-byte text.
    QCOMPARE(QString::fromLatin1(doc->card.m_callFont.view()), QFontDatabase::families().value(0));
  }

  // Cancelling the colour chooser still takes its custom colours into the settings: slot 3 set to
  // (9, 8, 7) becomes 0x00070809. The colour box keeps 128, and with the Call Sign dialog
  // cancelled nothing is written to the profile.
  void cancelledColourChooserStillKeepsTheCustomColours() {
    WhenShownAs<CallSignDialog>([](CallSignDialog* dlg) {
      WhenShown<QColorDialog>([](QColorDialog* colors) {
        QColorDialog::setCustomColor(3, QColor(9, 8, 7));
        colors->reject();
      });
      dlg->button(CallSignForm::Field::kColorButton)->click();
      QCOMPARE(dlg->edit(CallSignForm::Field::kColor)->text(), QStringLiteral("128"));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, {}));
    QCOMPARE(app->settings.customColors[3], Colour{0x00070809});
    QVERIFY(profile->writes().empty());
  }

  // The call is retyped and the size box emptied. OK is refused with the focus on the size box,
  // and after Cancel the snapshot, the redraw count and the modified flag are all as before.
  void refusedOkKeepsTheDialogOpenAndTheCardUntouched() {
    const std::string before = Snapshot(*doc);
    WhenShownAs<CallSignDialog>([](CallSignDialog* dlg) {
      Retype(dlg->edit(CallSignForm::Field::kCall), "K1XYZ");
      dlg->edit(CallSignForm::Field::kSize)->clear();
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), dlg->edit(CallSignForm::Field::kSize));
      dlg->reject();
    });
    QVERIFY(!RunSetCallCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{"Please enter an integer."});
    // The retyped call never reaches the card, because nothing is taken until an OK succeeds.
    QCOMPARE(Snapshot(*doc), before);
    QCOMPARE(redraws, 0);
    QVERIFY(!doc->IsModified());
  }

  // The first address line starts as "Chris Q Sample", drawn in navy (0, 0, 0x80). A line typed
  // with a non-ASCII letter is stored in the card's single-byte encoding, and OK copies every line
  // to the defaults.
  void addressOkBecomesTheDefaultAddress() {
    WhenShownAs<NameAddressDialog>([](NameAddressDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Name/Address Properties"));
      QCOMPARE(dlg->edit(NameAddressForm::kLines[0])->text(), QStringLiteral("Chris Q Sample"));
      QCOMPARE(dlg->edit(NameAddressForm::Field::kColor)->palette().color(QPalette::Text),
               QColor(0, 0, 0x80));
      // setText puts UTF-8 text into the box without typing it; "ö" must come out as the single
      // byte 0xF6.
      dlg->edit(NameAddressForm::kLines[3])->setText(QString::fromUtf8("Köln"));
      dlg->accept();
    });
    QVERIFY(RunSetAddressCommand(nullptr, *doc, {}));
    QCOMPARE(std::string(doc->card.m_addrLines[3].view()), std::string("K\xF6ln"));
    QCOMPARE(std::string(app->settings.DefaultAddr4.view()), std::string("K\xF6ln"));
    QCOMPARE(std::get<std::string>(*profile->Find("Settings", "DefaultAddr1")), "Chris Q Sample");
  }

  // The card starts with label 2, which checks the 102 box, and with fill 0. The two label boxes
  // behave as a pair in which clicking one unchecks the other. "Disable" greys out all three boxes
  // but keeps their checks, and OK stores fill 1, label 2 and disabled 1.
  void blockLabelBoxesExcludeEachOther() {
    doc->card.m_blockLabel = 2;
    doc->card.m_blockFilled = 0;
    WhenShownAs<InfoBlockDialog>([](InfoBlockDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Set Info Block Properties"));
      QCheckBox* label89 = dlg->check(InfoBlockForm::Field::kLabel89);
      QCheckBox* label102 = dlg->check(InfoBlockForm::Field::kLabel102);
      QCheckBox* fill = dlg->check(InfoBlockForm::Field::kFill);
      QVERIFY(label102->isChecked());
      QVERIFY(fill->isChecked());
      // While the 102 label is checked, the fill box shows checked and cannot be changed, whatever
      // the card held.
      QVERIFY(!fill->isEnabled());
      QTest::mouseClick(label89, Qt::LeftButton);
      QVERIFY(label89->isChecked());
      QVERIFY(!label102->isChecked());
      QTest::mouseClick(label102, Qt::LeftButton);
      QVERIFY(!label89->isChecked());
      QVERIFY(label102->isChecked());
      dlg->check(InfoBlockForm::Field::kDisable)->click();
      QVERIFY(!label89->isEnabled());
      QVERIFY(!label102->isEnabled());
      QVERIFY(!fill->isEnabled());
      QVERIFY(label102->isChecked());
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(doc->card.m_blockLabel, 2);
    // Fill is stored as 1 even though the card came in with 0.
    QCOMPARE(doc->card.m_blockFilled, std::uint8_t{1});
    QCOMPARE(doc->card.m_blockDisabled, 1);
    // The Info Block command writes exactly 27 profile entries.
    QCOMPARE(profile->writes().size(), std::size_t{27});
    QCOMPARE(redraws, 1);
  }

  // Both colour boxes show the text colour as their text and the background colour as their base.
  // With the text colour 0x000000FF, both draw red on (0xF0FFFF) background. A background picked
  // in the chooser recolours the base of the colour box too, and is stored as 0x0000FF00.
  void blockColourBoxesShowTheBlocksColours() {
    doc->card.m_blockStyle.color = Colour{0x000000FF};
    WhenShownAs<InfoBlockDialog>([](InfoBlockDialog* dlg) {
      for (InfoBlockForm::Field id :
           {InfoBlockForm::Field::kColor, InfoBlockForm::Field::kBackground}) {
        QLineEdit* box = dlg->edit(id);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(box->palette().color(QPalette::Base), ToQColor(Colour{0x00F0FFFF}));
      }
      QCOMPARE(dlg->edit(InfoBlockForm::Field::kBackground)->alignment(), Qt::AlignRight);
      // Each colour number has a swatch beside it that follows what is typed.
      QWidget* swatch = dlg->swatch(dlg->edit(InfoBlockForm::Field::kColor));
      QVERIFY(swatch != nullptr);
      QCOMPARE(swatch->palette().color(QPalette::Window), QColor(255, 0, 0));
      // 65280 is 0x00FF00 and turns the swatch green.
      Retype(dlg->edit(InfoBlockForm::Field::kColor), "65280");
      QCOMPARE(swatch->palette().color(QPalette::Window), QColor(0, 255, 0));
      // The colour is put back to 255, so the red text colour is what OK keeps.
      Retype(dlg->edit(InfoBlockForm::Field::kColor), "255");
      QVERIFY(dlg->swatch(dlg->edit(InfoBlockForm::Field::kBackground)) != nullptr);
      // Positions carry their unit.
      int units = 0;
      for (QLabel* label : dlg->findChildren<QLabel*>()) {
        units += label->text() == QStringLiteral("0.01 in") ? 1 : 0;
      }
      // Exactly two unit labels are expected in the dialog.
      QCOMPARE(units, 2);
      WhenShown<QColorDialog>([](QColorDialog* colors) {
        colors->setCurrentColor(QColor(0, 255, 0));
        colors->accept();
      });
      dlg->button(InfoBlockForm::Field::kBackgroundButton)->click();
      // The text colour box takes the new background as its base.
      QCOMPARE(dlg->edit(InfoBlockForm::Field::kColor)->palette().color(QPalette::Base),
               QColor(0, 255, 0));
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, {}));
    QCOMPARE(doc->card.m_blockBackground, Colour{0x0000FF00});
  }

  // A caption line break shows as the two characters backslash and n, and OK turns them into a
  // real newline: caption 4 reads "Pwr\nOut" in the box. An unedited caption, such as number 1,
  // keeps "Date (Z)".
  void blockCaptionsAreEditedWithBackslashNForALineBreak() {
    WhenShownAs<InfoBlockDialog>([](InfoBlockDialog* dlg) {
      QLineEdit* power = dlg->edit(InfoBlockForm::CaptionField(4));
      QCOMPARE(power->text(), QStringLiteral("Pwr\\nOut"));
      Retype(power, "Power\\nOutput");
      Retype(dlg->edit(InfoBlockForm::CaptionField(0)), "Thanks for the\\nQSO with");
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, {}));
    QCOMPARE(std::string(doc->card.m_blockText[4].view()), std::string("Power\nOutput"));
    QCOMPARE(std::string(doc->card.m_blockText[0].view()), std::string("Thanks for the\nQSO with"));
    QCOMPARE(std::string(doc->card.m_blockText[1].view()), std::string("Date (Z)"));
  }

  // Beside each caption, the field its column shows, chosen from every name a card can show.
  void blockColumnsShowTheFieldsChosenBesideTheCaptions() {
    // Each column's combo offers every card field name, with MYCALL last. It starts on the
    // column's default name from kQsoTextNames.
    WhenShownAs<InfoBlockDialog>([](InfoBlockDialog* dlg) {
      for (int i = 0; i < kBlockColumns; ++i) {
        QComboBox* field = dlg->choice(InfoBlockForm::ColumnField(i));
        QVERIFY(field != nullptr);
        QCOMPARE(field->currentText(), QString::fromLatin1(kQsoTextNames[i]));
        QCOMPARE(field->count(), static_cast<int>(kCardFieldNames.size()));
      }
      QComboBox* fourth = dlg->choice(InfoBlockForm::ColumnField(3));
      QCOMPARE(fourth->itemText(fourth->count() - 1), QStringLiteral("MYCALL"));
      // findText gives the index of "BAND", which setCurrentIndex then selects.
      fourth->setCurrentIndex(fourth->findText(QStringLiteral("BAND")));
      Retype(dlg->edit(InfoBlockForm::CaptionField(3)), "Band\\nused");
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(std::string(doc->card.m_blockFields[3].view()), std::string("BAND"));
    QCOMPARE(std::string(doc->card.m_blockText[3].view()), std::string("Band\nused"));
    // Column 2 was left alone and keeps "TIME".
    QCOMPARE(std::string(doc->card.m_blockFields[2].view()), std::string("TIME"));
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
  }

  // QSOs per card starts at 1, and its label is the box's buddy with the mnemonic on Q. Seven is
  // refused with one range message, and three is then taken.
  void blockQsosPerCardTakesOneToSix() {
    WhenShownAs<InfoBlockDialog>([](InfoBlockDialog* dlg) {
      QLineEdit* perCard = dlg->edit(InfoBlockForm::Field::kQsosPerCard);
      QCOMPARE(perCard->text(), QStringLiteral("1"));
      bool labelled = false;
      // Checks all labels, because the one that points at this box is not known in advance.
      for (QLabel* label : dlg->findChildren<QLabel*>()) {
        labelled = labelled ||
                   (label->buddy() == perCard && label->text() == QStringLiteral("&QSOs per card"));
      }
      QVERIFY(labelled);
      Retype(perCard, "7");
      dlg->accept();  // refused: more than six
      QVERIFY(dlg->isVisible());
      Retype(perCard, "3");
      dlg->accept();
    });
    QVERIFY(RunSetBlockCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{"Please enter an integer between 1 and 6."});
    QCOMPARE(doc->card.m_qsosPerCard, 3);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
  }

  // The upper group edits the 73 text and its style, and the lower group edits the PSE/TNX style.
  // Each font button has its own mnemonic letter, so the two do not clash. Only the lower size
  // changes, and nothing is written to the profile.
  void greetingUpperGroupIsThe73Line() {
    WhenShownAs<GreetingDialog>([](GreetingDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Setup Greeting Line"));
      QCOMPARE(dlg->button(GreetingForm::kUpper.font.chooseButton)->text(),
               QStringLiteral("Choose &Font"));
      QCOMPARE(dlg->button(GreetingForm::kLower.font.chooseButton)->text(),
               QStringLiteral("Choose F&ont"));
      Retype(dlg->edit(GreetingForm::kUpper.text), "73 es GL");
      Retype(dlg->edit(GreetingForm::kLower.font.size), "14");
      dlg->accept();
    });
    QVERIFY(RunSetGreetingCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(std::string(doc->card.m_73Text.view()), std::string("73 es GL"));
    QCOMPARE(doc->card.m_pseTnxStyle.size, 14);
    // The 73 line keeps its default 12.
    QCOMPARE(doc->card.m_73Style.size, 12);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
    QVERIFY(profile->writes().empty());
  }

  // The lower chooser opens at 12 points, not bold. A bold italic face at 18 is taken with the
  // colour chooser cancelled, and only the lower group's size box follows.
  void greetingFontChoosersChangeOnlyTheirGroup() {
    const QString family = BoldItalicFamily();
    if (family.isEmpty()) QSKIP("no font with a bold italic style is installed");
    QFont chosen;
    WhenShownAs<GreetingDialog>([&](GreetingDialog* dlg) {
      WhenShown<QFontDialog>([&](QFontDialog* fonts) {
        QCOMPARE(qRound(fonts->currentFont().pointSizeF()), 12);
        QVERIFY(!fonts->currentFont().bold());
        fonts->setCurrentFont(QFont(family, 18, QFont::Bold, true));
        chosen = fonts->currentFont();
        // Cancelling the colour chooser keeps the colour and still takes the font.
        WhenShown<QColorDialog>([](QColorDialog* colors) { colors->reject(); });
        ColorButton(fonts)->click();
        fonts->accept();
      });
      dlg->button(GreetingForm::kLower.font.chooseButton)->click();
      QCOMPARE(dlg->edit(GreetingForm::kLower.font.size)->text(), QStringLiteral("18"));
      QCOMPARE(dlg->edit(GreetingForm::kUpper.font.size)->text(), QStringLiteral("12"));
      dlg->accept();
    });
    QVERIFY(RunSetGreetingCommand(nullptr, *doc, {}));
    QCOMPARE(QString::fromStdString(std::string(doc->card.m_pseTnxStyle.face.view())),
             chosen.family());
    QCOMPARE(doc->card.m_pseTnxStyle.size, 18);
    // Bold is stored as weight 700 and normal as 400.
    QCOMPARE(doc->card.m_pseTnxStyle.weight, 700);
    QCOMPARE(doc->card.m_pseTnxStyle.italic, 1);
    // The colour stays 0 because the colour chooser was cancelled.
    QCOMPARE(doc->card.m_pseTnxStyle.color, Colour{0});
    // The upper group keeps Times New Roman.
    QCOMPARE(std::string(doc->card.m_73Style.face.view()), std::string("Times New Roman"));
    QCOMPARE(doc->card.m_73Style.weight, 400);
  }

  void extrasLimitsPerLine() {
    doc->card.m_extras[0].text = std::string(101, 'a');  // as a template file could bring it
    WhenShownAs<ExtrasDialog>([](ExtrasDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Extras Properties"));
      QLineEdit* line1 = dlg->edit(ExtrasForm::kLines[0].text);
      QLineEdit* line3 = dlg->edit(ExtrasForm::kLines[2].text);
      // Typing 125 characters runs into the box's 119-character limit.
      Retype(line3, QString(125, u'c'));
      QCOMPARE(line3->text().size(), 119);
      QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("cutNote"))->text(),
               QStringLiteral("Line 3: 6 characters were cut; the box takes no more than 119."));
      line3->setText(QString(101, u'c'));
      // A line longer than its limit is loaded in full, not cut.
      QCOMPARE(line1->text().size(), 101);
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), line1);
      line1->setText(QStringLiteral("Grid EN50"));
      dlg->accept();
    });
    QVERIFY(RunSetExtrasCommand(nullptr, *doc, {}));
    QCOMPARE(messages->texts,
             std::vector<std::string>{"Please enter no more than 100 characters."});
    QCOMPARE(std::string(doc->card.m_extras[0].text.view()), std::string("Grid EN50"));
    QCOMPARE(doc->card.m_extras[2].text.view().size(), std::size_t{101});
    QVERIFY(profile->writes().empty());
  }

  // Sizes just below 40, just above 350, and empty. The first two get the range message and the
  // empty one the plain integer message.
  void qrCodeOkPutsTheCodeOnTheCard_data() {
    QTest::addColumn<QString>("badSize");
    QTest::addColumn<QString>("message");
    QTest::newRow("too small") << "39"
                               << "Please enter an integer between 40 and 350.";
    QTest::newRow("taller than the card") << "351"
                                          << "Please enter an integer between 40 and 350.";
    QTest::newRow("none") << ""
                          << "Please enter an integer.";
  }

  // The code starts off, at size 118. It is switched on and placed, a bad size is refused with the
  // focus on the size box, and 150 is then taken, with one message for the refusal.
  void qrCodeOkPutsTheCodeOnTheCard() {
    QFETCH(QString, badSize);
    QFETCH(QString, message);
    WhenShownAs<QrCodeDialog>([badSize](QrCodeDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("QR Code"));
      QCheckBox* on = dlg->check(QrCodeForm::Field::kOn);
      QCOMPARE(on->text(), QStringLiteral("&Print a QR code for the bureau"));
      QVERIFY(!on->isChecked());
      QCOMPARE(dlg->edit(QrCodeForm::Field::kSize)->text(), QStringLiteral("118"));
      on->click();
      Retype(dlg->edit(QrCodeForm::Field::kX), "30");
      Retype(dlg->edit(QrCodeForm::Field::kY), "320");
      QLineEdit* size = dlg->edit(QrCodeForm::Field::kSize);
      Retype(size, badSize);
      dlg->accept();
      QVERIFY(dlg->isVisible());
      QCOMPARE(dlg->focusWidget(), size);
      Retype(size, "150");
      dlg->accept();
    });
    QVERIFY(RunSetQrCodeCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts, std::vector<std::string>{message.toStdString()});
    // The switch is stored as 1.
    QCOMPARE(doc->card.m_qrCode, 1);
    QCOMPARE(doc->card.m_qrCodePos, (CardPos{30, 320}));
    QCOMPARE(doc->card.m_qrCodeSize, 150);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);
    QVERIFY(profile->writes().empty());
  }

  // A row filled through Browse... and the number boxes; a size the card can't hold is refused
  // until it is mended.
  void picturesOkPlacesAPictureOnTheCard() {
    // Works on the second picture row.
    const QString bmp = QStringLiteral(CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp");
    const PictureSlotFields<PicturesForm::Field>& slot = PicturesForm::kSlots[1];
    WhenShownAs<PicturesDialog>([&](PicturesDialog* dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Pictures"));
      // Remove is disabled while the row has no picture.
      QVERIFY(!dlg->button(slot.remove)->isEnabled());
      // The path box is read-only, so only Browse can fill it.
      QVERIFY(dlg->edit(slot.path)->isReadOnly());
      WhenShown<QFileDialog>([&](QFileDialog* files) {
        QCOMPARE(files->selectedNameFilter(),
                 QStringLiteral("Pictures (*.bmp *.dib *.png *.jpg *.jpeg)"));
        files->selectFile(bmp);
        // QFileDialog's own accept is not public, so it is called through QDialog; the call is
        // virtual and still runs the file dialog's accept.
        static_cast<QDialog*>(files)->accept();
      });
      dlg->button(slot.browse)->click();
      QCOMPARE(dlg->edit(slot.path)->text(), bmp);
      QVERIFY(dlg->button(slot.remove)->isEnabled());
      Retype(dlg->edit(slot.x), "40");
      Retype(dlg->edit(slot.y), "300");
      // 600 is wider than the card takes, so OK is refused with the focus on the width box.
      Retype(dlg->edit(slot.width), "600");
      Retype(dlg->edit(slot.height), "60");
      dlg->accept();
      QVERIFY(dlg->isVisible());
      // The range message of the refusal gives 1 to 550 for the width.
      QCOMPARE(dlg->focusWidget(), dlg->edit(slot.width));
      Retype(dlg->edit(slot.width), "120");
      dlg->accept();
    });
    QVERIFY(RunSetPicturesCommand(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(messages->texts,
             std::vector<std::string>{"Please enter an integer between 1 and 550."});
    const PictureElement& picture = doc->card.m_pictures[1];
    QCOMPARE(QString::fromStdString(picture.path.str()), bmp);
    QCOMPARE(picture.pos, (CardPos{40, 300}));
    QCOMPARE(picture.size, (CardPos{120, 60}));
    // OK loads the chosen picture into the document's slot 1.
    QVERIFY(doc->LoadedPicture(1) != nullptr);
    QVERIFY(doc->IsModified());
    QCOMPARE(redraws, 1);

    // Remove leaves the slot unused.
    WhenShownAs<PicturesDialog>([&](PicturesDialog* dlg) {
      // Remove empties the path box; after OK the slot has no path and no loaded picture.
      dlg->button(slot.remove)->click();
      QCOMPARE(dlg->edit(slot.path)->text(), QString());
      dlg->accept();
    });
    QVERIFY(RunSetPicturesCommand(nullptr, *doc, {}));
    QVERIFY(doc->card.m_pictures[1].path.empty());
    QVERIFY(doc->LoadedPicture(1) == nullptr);
  }

  // One row for each entry of kSetCommands, named by its id.
  void cancelChangesNothingInAnyDialog_data() {
    QTest::addColumn<SetCommand>("command");
    // Every Set command gets a row.
    for (const SetCommand& command : kSetCommands) QTest::addRow("%d", command.id) << command;
  }

  // Whichever Set command runs, its dialog has every enabled box set to "7" and every enabled
  // check box clicked before Cancel. The document must match its snapshot afterwards, remain
  // unmodified, get no redraw and leave the profile and the default card untouched.
  void cancelChangesNothingInAnyDialog() {
    QFETCH(SetCommand, command);
    doc->SetPathName("/cards/mine.qsl");
    const std::string before = Snapshot(*doc);
    // Listens for any PropertyDialog, so the same edits apply to every command's window.
    WhenShown<PropertyDialog>([](PropertyDialog* dlg) {
      for (QLineEdit* box : dlg->findChildren<QLineEdit*>()) {
        if (box->isEnabled()) box->setText(QStringLiteral("7"));
      }
      for (QCheckBox* box : dlg->findChildren<QCheckBox*>()) {
        if (box->isEnabled()) box->click();
      }
      dlg->reject();
    });
    // Cancel makes each command return false.
    QVERIFY(!command.run(nullptr, *doc, [this] { ++redraws; }));
    QCOMPARE(Snapshot(*doc), before);
    QVERIFY(!doc->IsModified());
    QCOMPARE(redraws, 0);
    QVERIFY(profile->writes().empty());
    // The saved path makes the default-card box clickable, and the click above still leaves
    // DefaultCard empty.
    QCOMPARE(std::string(app->settings.DefaultCard.view()), std::string());
  }

  // Every field of each dialog's logic has its widget, so none of them is read or written in
  // vain; a debug build stops already while the window is made.
  void everyFieldHasAWidget_data() {
    // Each row holds a function that builds one window and returns its field numbers that have no
    // widget.
    QTest::addColumn<UnboundCheck>("unbound");
    QTest::newRow("Setup Page") << &UnboundFieldsOf<SetupPageDialog, SetupPageForm>;
    QTest::newRow("Card Options") << &UnboundFieldsOf<CardOptionsDialog, CardOptionsForm>;
    QTest::newRow("Call Sign") << &UnboundFieldsOf<CallSignDialog, CallSignForm>;
    QTest::newRow("Name/Address") << &UnboundFieldsOf<NameAddressDialog, NameAddressForm>;
    QTest::newRow("Info Block") << &UnboundFieldsOf<InfoBlockDialog, InfoBlockForm>;
    QTest::newRow("Greeting") << &UnboundFieldsOf<GreetingDialog, GreetingForm>;
    QTest::newRow("Extras") << &UnboundFieldsOf<ExtrasDialog, ExtrasForm>;
    QTest::newRow("QR Code") << &UnboundFieldsOf<QrCodeDialog, QrCodeForm>;
    QTest::newRow("Pictures") << &UnboundFieldsOf<PicturesDialog, PicturesForm>;
    QTest::newRow("Edit QSO") << &UnboundFieldsOf<EditQsoDialog, EditQsoForm>;
    QTest::newRow("Import Options") << &UnboundImportOptionsFields;
  }

  void everyFieldHasAWidget() {
    QFETCH(UnboundCheck, unbound);
    QStringList missing;
    // Gathers the unbound field numbers as text for the failure message.
    for (int field : unbound(app->settings, *messages)) missing << QString::number(field);
    QVERIFY2(missing.isEmpty(), qPrintable("fields without a widget: " + missing.join(", ")));
  }

 private:
  // Members are destroyed in reverse order, so the document, built from the settings and the
  // message recorder, goes before them.
  std::unique_ptr<MemoryProfile> profile;
  std::unique_ptr<AppState> app;
  std::unique_ptr<RecordingMessages> messages;
  std::unique_ptr<CardDocument> doc;
  // Counts the redraw callbacks of the current test; init sets it back to 0.
  int redraws = 0;
};

// QTEST_MAIN makes the application object and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(SetDialogsTest)
#include "set_dialogs_test.moc"
