#pragma once
// What the property dialogs share on screen: each field of a dialog's logic bound to its widget,
// the typing rules of their boxes, colour boxes painted in the colours they name, the choosers,
// and an OK that the data exchange may refuse.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/message_sink.h"
#include "dialogs/color_chooser.h"
#include "dialogs/control_port.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "dialogs/qt_choosers.h"
#include "model/settings.h"

class QBoxLayout;
class QFormLayout;
class QLabel;

namespace carteo {

class TypingRule;

// The part of a property dialog that knows widgets but not the fields they stand for; Qt's
// meta-object system takes no class templates, so the field binding lives in the template below.
class PropertyDialog : public QDialog {
  Q_OBJECT

 public:
  // `messages` shows why OK was refused; the choosers share the application's custom colours.
  PropertyDialog(QWidget* parent, const char* caption, Settings& settings, MessageSink& messages);

  // Reads every box; a refused box keeps the dialog open with its message and the focus on it.
  void accept() override;

  // The swatch beside colour box `box`, filled with the colour its number names; null when the box
  // has none.
  QWidget* swatch(QWidget* box) const;

 protected:
  enum class Input { Any, DigitsOnly };
  // The dialog edits texts of a card, which may hold any alphabet: its boxes' texts pass in UTF-8
  // rather than in Windows-1252.
  void TakeTextsInUtf8() { utf8_ = true; }
  QLineEdit* NewEdit(Input input, Qt::Alignment alignment);
  QCheckBox* NewCheck(const char* text);
  // A list to choose one text from; it offers what SetChoices gives it.
  QComboBox* NewChoice();
  QPushButton* NewButton(const char* text);
  // The small unlabelled button beside a Color box.
  QPushButton* NewColorButton();
  // A button whose caption is a path, shown as it is (an "&" in it is no mnemonic).
  QPushButton* NewPathButton();
  // A box that shows a path and is changed only by the dialog (its Browse and Remove buttons).
  QLineEdit* NewPathBox();
  QRadioButton* NewRadio(const char* text, QWidget* parent);
  // The heading of a column of X or Y boxes, with the unit: "X (0.01 in)".
  static QString PositionHeading(const char* axis);
  // A small square beside the colour box `colorBox`, filled with the colour of the number in the
  // box as it is typed (empty while the box holds no number).
  QWidget* NewSwatch(QLineEdit* colorBox);
  // A "Position" style group of X and Y boxes, each with its unit, and the "Font" group of Face,
  // Size, Color, the colour button and the font chooser's button.
  QGroupBox* NewPositionGroup(const char* title, QLineEdit* x, QLineEdit* y);
  QGroupBox* NewFontGroup(QLineEdit* face, QLineEdit* size, QLineEdit* color,
                          QPushButton* colorButton, QPushButton* chooseButton);
  // The line that says which box cut what was typed or pasted into it, and by how much, and under
  // it "&OK" (the default button) and "&Cancel", under `layout`.
  void AddOkCancel(QBoxLayout* layout);
  // The line that says which box cut what was typed or pasted into it, and by how much; hidden
  // until a box does. AddOkCancel places it; a dialog with buttons of its own places it itself.
  QLabel* cutNote() const { return cutNote_; }

  std::string TextOf(QWidget* widget) const;
  void ShowText(QWidget* widget, std::string_view text);
  // The texts a list offers, in order; setting a text afterwards chooses it.
  static void ShowChoices(QWidget* widget, std::span<const std::string_view> choices);
  static bool IsChecked(QWidget* widget);
  static void ShowCheck(QWidget* widget, bool checked);
  void LimitTyping(QWidget* widget, int maxChars);
  // Whether a font of the family `face` (a text as the dialog's boxes pass them) is installed.
  bool IsInstalledFont(std::string_view face) const;
  // Paints `box` in the colours `preview` gives, at once and whenever it is repainted; with
  // `followTyping` also after every change of its text.
  void SetPreview(QLineEdit* box, std::function<BoxColors()> preview, bool followTyping);
  void Repaint(QWidget* widget);

  // What OK was refused for, on screen.
  struct RefusedWidget {
    QWidget* widget;
    std::string message;
  };
  // Runs the dialog's data exchange out of the controls.
  virtual std::optional<RefusedWidget> SaveWidgets() = 0;

  Settings& settings_;
  QtColorChooser colorChooser_;
  QtFontChooser fontChooser_;

 private:
  // The caption of the label whose buddy `box` is, without its mnemonic; else its accessible name.
  QString CaptionOf(QWidget* box) const;
  void TextCut(QWidget* box, int maxChars, int cut);

  MessageSink& messages_;
  QLabel* cutNote_;
  std::map<QWidget*, TypingRule*> typingRules_;
  std::map<QWidget*, std::string> pathCaptions_;
  std::map<QWidget*, std::function<BoxColors()>> previews_;
  std::map<QWidget*, QWidget*> swatches_;
  bool utf8_ = false;
};

// A property dialog whose controls are the fields `Field` of one dialog's logic. Each field is
// bound to its widget once, as the dialog makes it; the table must be complete before the values
// are loaded, and a field without a widget stops a debug build there.
template <class Field>
class PropertyDialogFields : public PropertyDialog, public ControlPort<Field> {
 public:
  using FieldType = Field;
  using PropertyDialog::PropertyDialog;

  // The widget bound to `field`, or null while it has none.
  QWidget* widget(Field field) const { return widgets_[Index(field)]; }
  QLineEdit* edit(Field field) const { return qobject_cast<QLineEdit*>(Bound(field)); }
  QCheckBox* check(Field field) const { return qobject_cast<QCheckBox*>(Bound(field)); }
  QPushButton* button(Field field) const { return qobject_cast<QPushButton*>(Bound(field)); }
  QRadioButton* radio(Field field) const { return qobject_cast<QRadioButton*>(Bound(field)); }
  QComboBox* choice(Field field) const { return qobject_cast<QComboBox*>(Bound(field)); }

  std::string GetText(Field field) override { return TextOf(Bound(field)); }
  void SetText(Field field, std::string_view text) override { ShowText(Bound(field), text); }
  void SetChoices(Field field, std::span<const std::string_view> choices) override {
    ShowChoices(Bound(field), choices);
  }
  bool GetCheck(Field field) override { return IsChecked(Bound(field)); }
  void SetCheck(Field field, bool checked) override { ShowCheck(Bound(field), checked); }
  void LimitText(Field field, int maxChars) override { LimitTyping(Bound(field), maxChars); }
  void Enable(Field field, bool enabled) override { Bound(field)->setEnabled(enabled); }
  void Invalidate(Field field) override {
    QWidget* box = Bound(field);
    Repaint(box);
    box->update();
  }
  bool FontInstalled(std::string_view face) override { return IsInstalledFont(face); }

 protected:
  QLineEdit* AddEdit(Field field, Input input, Qt::Alignment alignment = Qt::AlignLeft) {
    return Bind(field, NewEdit(input, alignment));
  }
  QCheckBox* AddCheck(Field field, const char* text) { return Bind(field, NewCheck(text)); }
  QComboBox* AddChoice(Field field) { return Bind(field, NewChoice()); }
  QPushButton* AddButton(Field field, const char* text) { return Bind(field, NewButton(text)); }
  QPushButton* AddColorButton(Field field) { return Bind(field, NewColorButton()); }
  QPushButton* AddPathButton(Field field) { return Bind(field, NewPathButton()); }
  QLineEdit* AddPathBox(Field field) { return Bind(field, NewPathBox()); }
  QRadioButton* AddRadio(Field field, const char* text, QWidget* parent) {
    return Bind(field, NewRadio(text, parent));
  }
  QGroupBox* AddPositionGroup(const char* title, Field x, Field y) {
    return NewPositionGroup(title, AddEdit(x, Input::DigitsOnly), AddEdit(y, Input::DigitsOnly));
  }
  QGroupBox* AddFontGroup(const FontFields<Field>& fields, const char* chooseText) {
    QLineEdit* face = AddEdit(fields.face, Input::Any);
    QLineEdit* size = AddEdit(fields.size, Input::DigitsOnly);
    QLineEdit* color = AddEdit(fields.color, Input::DigitsOnly);
    QPushButton* colorButton = AddColorButton(fields.colorButton);
    return NewFontGroup(face, size, color, colorButton, AddButton(fields.chooseButton, chooseText));
  }
  void SetPreview(Field field, std::function<BoxColors()> preview, bool followTyping) {
    PropertyDialog::SetPreview(edit(field), std::move(preview), followTyping);
  }

  // Every field has its widget; checked once the dialog has made its controls.
  void AssertEveryFieldBound() const {
    for (int i = 0; i < kFieldCount<Field>; ++i) {
      Q_ASSERT_X(widgets_[i] != nullptr, "PropertyDialogFields", "a field has no widget");
    }
  }

  // Runs the dialog's checks out of the controls.
  virtual std::optional<Refusal<Field>> SaveFields() = 0;

 private:
  static int Index(Field field) { return static_cast<int>(field); }

  template <class W>
  W* Bind(Field field, W* widget) {
    Q_ASSERT_X(widgets_[Index(field)] == nullptr, "PropertyDialogFields", "a field bound twice");
    widgets_[Index(field)] = widget;
    return widget;
  }

  QWidget* Bound(Field field) const {
    QWidget* bound = widgets_[Index(field)];
    Q_ASSERT_X(bound != nullptr, "PropertyDialogFields", "a field has no widget");
    return bound;
  }

  std::optional<RefusedWidget> SaveWidgets() override {
    auto refusal = SaveFields();
    if (!refusal) return std::nullopt;
    return RefusedWidget{Bound(refusal->field), std::move(refusal->message)};
  }

  std::array<QWidget*, kFieldCount<Field>> widgets_{};
};

// A property dialog over the values `Dlg` of one dialog's logic.
template <class Dlg>
class PropertyDialogOf : public PropertyDialogFields<typename Dlg::Field> {
 public:
  using Field = typename Dlg::Field;
  using Base = PropertyDialogFields<Field>;

  PropertyDialogOf(QWidget* parent, const char* caption, Dlg& dlg, Settings& settings,
                   MessageSink& messages)
      : Base(parent, caption, settings, messages), dlg_(dlg) {}

 protected:
  // Once the controls are made and connected.
  void LoadValues() {
    this->AssertEveryFieldBound();
    LoadControls(dlg_, *this);
  }
  // The "Choose Font" button and the small colour button of a dialog with one font.
  void ConnectFontButtons() {
    constexpr const FontFields<Field>& fields = kFontFieldsOf<Field>;
    QObject::connect(this->button(fields.chooseButton), &QPushButton::clicked, this,
                     [this] { dlg_.OnChooseFont(*this, this->fontChooser_); });
    QObject::connect(this->button(fields.colorButton), &QPushButton::clicked, this, [this] {
      dlg_.OnChooseColor(*this, this->colorChooser_, this->settings_.customColors);
    });
  }
  std::optional<Refusal<Field>> SaveFields() override { return SaveControls(dlg_, *this); }

  Dlg& dlg_;
};

}  // namespace carteo
