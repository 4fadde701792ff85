#include "dialogs/property_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "app/qt_color.h"
#include "app/text_codec.h"

namespace carteo {

namespace {

int NonDigits(const QString& text) {
  int n = 0;
  for (QChar c : text) n += (c < u'0' || c > u'9') ? 1 : 0;
  return n;
}

QString EscapeMnemonics(QString text) {
  return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// Refuses typing that adds a non-digit to a digits-only box or grows a text beyond its limit. A
// text put in by the dialog is not checked, so a longer text from a template file stays in its
// box (and can be shortened) until OK refuses it.
class TypingRule : public QValidator {
 public:
  TypingRule(QLineEdit* edit, bool digitsOnly) : QValidator(edit), digitsOnly_(digitsOnly) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
  }
  void setMaxChars(int maxChars) { maxChars_ = maxChars; }
  State validate(QString& input, int&) const override {
    if (digitsOnly_ && NonDigits(input) > NonDigits(last_)) return Invalid;
    if (maxChars_ >= 0 && input.size() > maxChars_ && input.size() > last_.size()) return Invalid;
    return Acceptable;
  }

 private:
  bool digitsOnly_;
  int maxChars_ = -1;
  QString last_;
};

PropertyDialog::PropertyDialog(QWidget* parent, const char* caption, Settings& settings,
                               MessageSink& messages)
    : QDialog(parent),
      settings_(settings),
      colorChooser_(this),
      fontChooser_(this, settings.customColors),
      messages_(messages) {
  setWindowTitle(QString::fromLatin1(caption));
}

QWidget* PropertyDialog::control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QLineEdit* PropertyDialog::edit(int id) const {
  return qobject_cast<QLineEdit*>(control(id));
}
QCheckBox* PropertyDialog::check(int id) const {
  return qobject_cast<QCheckBox*>(control(id));
}
QPushButton* PropertyDialog::button(int id) const {
  return qobject_cast<QPushButton*>(control(id));
}

void PropertyDialog::Register(int id, QWidget* widget) {
  widget->setObjectName(QString::number(id));
  controls_[id] = widget;
}

QLineEdit* PropertyDialog::AddEdit(int id, Input input, Qt::Alignment alignment) {
  auto* box = new QLineEdit(this);
  box->setAlignment(alignment);
  auto* rule = new TypingRule(box, input == Input::DigitsOnly);
  box->setValidator(rule);
  typingRules_[id] = rule;
  if (input == Input::DigitsOnly) {
    box->setMinimumWidth(48);
    box->setMaximumWidth(80);
  }
  Register(id, box);
  return box;
}

QCheckBox* PropertyDialog::AddCheck(int id, const char* text) {
  auto* box = new QCheckBox(QString::fromLatin1(text), this);
  Register(id, box);
  return box;
}

QPushButton* PropertyDialog::AddButton(int id, const char* text) {
  auto* push = new QPushButton(QString::fromLatin1(text), this);
  push->setAutoDefault(false);
  Register(id, push);
  return push;
}

QPushButton* PropertyDialog::AddColorButton(int id) {
  QPushButton* push = AddButton(id, "");
  push->setFixedSize(22, 22);
  push->setAccessibleName(QStringLiteral("Color"));
  return push;
}

QPushButton* PropertyDialog::AddPathButton(int id) {
  QPushButton* push = AddButton(id, "");
  push->setMinimumWidth(320);
  pathCaptions_[id] = std::string();
  return push;
}

QGroupBox* PropertyDialog::AddPositionGroup(const char* title, int xId, int yId) {
  auto* group = new QGroupBox(QString::fromLatin1(title), this);
  auto* form = new QFormLayout(group);
  form->addRow(QStringLiteral("X"), AddEdit(xId, Input::DigitsOnly));
  form->addRow(QStringLiteral("Y"), AddEdit(yId, Input::DigitsOnly));
  return group;
}

QGroupBox* PropertyDialog::AddFontGroup(const FontBoxes& boxes, int colorButton, int chooseButton,
                                        const char* chooseText) {
  auto* group = new QGroupBox(QStringLiteral("Font"), this);
  auto* form = new QFormLayout(group);
  form->addRow(QStringLiteral("Face"), AddEdit(boxes.face, Input::Any));
  form->addRow(QStringLiteral("Size"), AddEdit(boxes.size, Input::DigitsOnly));
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(AddEdit(boxes.color, Input::DigitsOnly));
  colorRow->addWidget(AddColorButton(colorButton));
  colorRow->addStretch();
  form->addRow(QStringLiteral("Color"), colorRow);
  form->addRow(AddButton(chooseButton, chooseText));
  return group;
}

void PropertyDialog::AddOkCancel(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setAutoDefault(false);
  Register(1, ok);
  Register(2, cancel);
  connect(ok, &QPushButton::clicked, this, &PropertyDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &PropertyDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
}

void PropertyDialog::SetPreview(int id, std::function<BoxColors()> preview, bool followTyping) {
  previews_[id] = std::move(preview);
  if (followTyping) {
    connect(edit(id), &QLineEdit::textChanged, this, [this, id] { Repaint(id); });
  }
  Repaint(id);
}

void PropertyDialog::Repaint(int id) {
  QWidget* box = control(id);
  const auto it = previews_.find(id);
  if (!box || it == previews_.end()) return;
  const BoxColors colors = it->second();
  QPalette palette = box->palette();
  if (colors.text) palette.setColor(QPalette::Text, ToQColor(*colors.text));
  if (colors.background) palette.setColor(QPalette::Base, ToQColor(*colors.background));
  box->setPalette(palette);
}

std::string PropertyDialog::GetText(int id) {
  if (const auto caption = pathCaptions_.find(id); caption != pathCaptions_.end()) {
    return caption->second;
  }
  const QLineEdit* box = edit(id);
  return box ? ToCp1252(box->text()) : std::string();
}

void PropertyDialog::SetText(int id, std::string_view text) {
  if (const auto caption = pathCaptions_.find(id); caption != pathCaptions_.end()) {
    caption->second = std::string(text);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    button(id)->setText(EscapeMnemonics(QFile::decodeName(bytes)));
    return;
  }
  if (QLineEdit* box = edit(id)) box->setText(FromCp1252(text));
}

bool PropertyDialog::GetCheck(int id) {
  const QCheckBox* box = check(id);
  return box && box->isChecked();
}

void PropertyDialog::SetCheck(int id, bool checked) {
  if (QCheckBox* box = check(id)) box->setChecked(checked);
}

void PropertyDialog::LimitText(int id, int maxChars) {
  if (const auto it = typingRules_.find(id); it != typingRules_.end()) {
    it->second->setMaxChars(maxChars);
  }
}

void PropertyDialog::Enable(int id, bool enabled) {
  if (QWidget* widget = control(id)) widget->setEnabled(enabled);
}

void PropertyDialog::Invalidate(int id) {
  Repaint(id);
  if (QWidget* widget = control(id)) widget->update();
}

void PropertyDialog::accept() {
  if (const auto refusal = SaveValues()) {
    messages_.Show(refusal->message);
    if (QWidget* widget = control(refusal->control)) {
      widget->setFocus();
      if (QLineEdit* box = edit(refusal->control)) box->selectAll();
    }
    return;
  }
  QDialog::accept();
}

}  // namespace carteo
