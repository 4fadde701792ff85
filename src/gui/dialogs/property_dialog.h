#pragma once
// What the seven property dialogs share on screen: controls found by id, the typing rules of their
// boxes, colour boxes painted in the colours they name, the choosers, and an OK that the data
// exchange may refuse.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/message_sink.h"
#include "dialogs/color_chooser.h"
#include "dialogs/control_port.h"
#include "dialogs/data_exchange.h"
#include "dialogs/font_chooser.h"
#include "dialogs/qt_choosers.h"
#include "model/settings.h"

class QBoxLayout;

namespace carteo {

class TypingRule;

class PropertyDialog : public QDialog, public ControlPort {
  Q_OBJECT

 public:
  // `messages` shows why OK was refused; the choosers share the application's custom colours.
  PropertyDialog(QWidget* parent, const char* caption, Settings& settings, MessageSink& messages);

  // The control with id `id`, or null.
  QWidget* control(int id) const;
  QLineEdit* edit(int id) const;
  QCheckBox* check(int id) const;
  QPushButton* button(int id) const;

  std::string GetText(int id) override;
  void SetText(int id, std::string_view text) override;
  bool GetCheck(int id) override;
  void SetCheck(int id, bool checked) override;
  void LimitText(int id, int maxChars) override;
  void Enable(int id, bool enabled) override;
  void Invalidate(int id) override;

  // Reads every box; a refused box keeps the dialog open with its message and the focus on it.
  void accept() override;

 protected:
  enum class Input { Any, DigitsOnly };
  QLineEdit* AddEdit(int id, Input input, Qt::Alignment alignment = Qt::AlignLeft);
  QCheckBox* AddCheck(int id, const char* text);
  QPushButton* AddButton(int id, const char* text);
  // The small unlabelled button beside a Color box.
  QPushButton* AddColorButton(int id);
  // A button whose caption is a path, shown as it is (an "&" in it is no mnemonic).
  QPushButton* AddPathButton(int id);

  // Groups most dialogs have: "Position" with X and Y, and "Font" with Face, Size, Color, the
  // colour button and the font chooser's button.
  QGroupBox* AddPositionGroup(const char* title, int xId, int yId);
  QGroupBox* AddFontGroup(const FontBoxes& boxes, int colorButton, int chooseButton,
                          const char* chooseText);
  // "&OK" (the default button) and "&Cancel" under `layout`.
  void AddOkCancel(QBoxLayout* layout);

  // Paints box `id` in the colours `preview` gives, at once and whenever the box is invalidated;
  // with `followTyping` also after every change of its text.
  void SetPreview(int id, std::function<BoxColors()> preview, bool followTyping);

  // Runs the dialog's data exchange out of the controls.
  virtual std::optional<Refusal> SaveValues() = 0;

  Settings& settings_;
  QtColorChooser colorChooser_;
  QtFontChooser fontChooser_;

 private:
  void Register(int id, QWidget* widget);
  void Repaint(int id);

  MessageSink& messages_;
  std::map<int, QWidget*> controls_;
  std::map<int, TypingRule*> typingRules_;
  std::map<int, std::string> pathCaptions_;
  std::map<int, std::function<BoxColors()>> previews_;
};

// A property dialog over the values `Dlg` of one dialog's logic.
template <class Dlg>
class PropertyDialogOf : public PropertyDialog {
 public:
  PropertyDialogOf(QWidget* parent, const char* caption, Dlg& dlg, Settings& settings,
                   MessageSink& messages)
      : PropertyDialog(parent, caption, settings, messages), dlg_(dlg) {}

 protected:
  // Once the controls are made and connected.
  void LoadValues() { LoadControls(dlg_, *this); }
  // The "Choose Font" button and the small colour button of a dialog with one font.
  void ConnectFontButtons(int chooseButton, int colorButton) {
    connect(button(chooseButton), &QPushButton::clicked, this,
            [this] { dlg_.OnChooseFont(*this, fontChooser_); });
    connect(button(colorButton), &QPushButton::clicked, this,
            [this] { dlg_.OnChooseColor(*this, colorChooser_, settings_.customColors); });
  }
  std::optional<Refusal> SaveValues() override { return SaveControls(dlg_, *this); }

  Dlg& dlg_;
};

}  // namespace carteo
