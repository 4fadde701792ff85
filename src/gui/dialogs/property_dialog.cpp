#include "dialogs/property_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/qt_color.h"
#include "app/text_codec.h"

namespace carteo {

namespace {

// Card geometry is in hundredths of an inch.
constexpr const char* kPositionUnit = "0.01 in";

int NonDigits(const QString& text) {
  int n = 0;
  for (QChar c : text) n += (c < u'0' || c > u'9') ? 1 : 0;
  return n;
}

QString EscapeMnemonics(QString text) {
  return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// Refuses typing that adds a non-digit to a digits-only box. What is typed or pasted into a box
// beyond its limit is cut to what fits, and `cut` is told how many characters were left out since
// the box was last short of its limit. A text put in by the dialog is not checked, so a longer
// text from a template file stays in its box (and can be shortened) until OK refuses it.
class TypingRule : public QValidator {
 public:
  TypingRule(QLineEdit* edit, bool digitsOnly, std::function<void(int maxChars, int cut)> cut)
      : QValidator(edit), digitsOnly_(digitsOnly), cut_(std::move(cut)) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
  }
  void setMaxChars(int maxChars) { maxChars_ = maxChars; }
  // Puts the dialog's own text into the box, whatever its length.
  void Show(QLineEdit* box, const QString& text) {
    showing_ = true;
    box->setText(text);
    showing_ = false;
  }
  State validate(QString& input, int& cursor) const override {
    if (showing_) return Acceptable;
    if (digitsOnly_ && NonDigits(input) > NonDigits(last_)) return Invalid;
    if (maxChars_ < 0 || input.size() <= maxChars_ || input.size() <= last_.size()) {
      if (input.size() < maxChars_) cutSoFar_ = 0;  // room again: the next cut counts afresh
      return Acceptable;
    }
    // The box held `last_`; what was put in lies between the parts both texts share at their ends.
    const qsizetype shorter = last_.size();
    qsizetype front = 0;
    while (front < shorter && input[front] == last_[front]) ++front;
    qsizetype back = 0;
    while (back < shorter - front && input[input.size() - 1 - back] == last_[shorter - 1 - back]) {
      ++back;
    }
    const qsizetype putIn = input.size() - front - back;
    const qsizetype room = std::max<qsizetype>(0, maxChars_ - front - back);
    cutSoFar_ += static_cast<int>(putIn - room);
    cut_(maxChars_, cutSoFar_);
    if (room == 0) return Invalid;
    input = input.left(front + room) + input.right(back);
    cursor = static_cast<int>(front + room);
    return Acceptable;
  }

 private:
  bool digitsOnly_;
  std::function<void(int, int)> cut_;
  int maxChars_ = -1;
  QString last_;
  bool showing_ = false;
  mutable int cutSoFar_ = 0;
};

PropertyDialog::PropertyDialog(QWidget* parent, const char* caption, Settings& settings,
                               MessageSink& messages)
    : QDialog(parent),
      settings_(settings),
      colorChooser_(this),
      fontChooser_(this, settings.customColors),
      messages_(messages),
      cutNote_(new QLabel(this)) {
  setWindowTitle(QString::fromLatin1(caption));
  cutNote_->setObjectName(QStringLiteral("cutNote"));
  cutNote_->setWordWrap(true);
  cutNote_->hide();
}

QLineEdit* PropertyDialog::NewEdit(Input input, Qt::Alignment alignment) {
  auto* box = new QLineEdit(this);
  box->setAlignment(alignment);
  auto* rule = new TypingRule(box, input == Input::DigitsOnly,
                              [this, box](int maxChars, int cut) { TextCut(box, maxChars, cut); });
  box->setValidator(rule);
  typingRules_[box] = rule;
  if (input == Input::DigitsOnly) {
    box->setMinimumWidth(48);
    box->setMaximumWidth(80);
  }
  return box;
}

QCheckBox* PropertyDialog::NewCheck(const char* text) {
  return new QCheckBox(QString::fromLatin1(text), this);
}

QComboBox* PropertyDialog::NewChoice() {
  return new QComboBox(this);
}

QPushButton* PropertyDialog::NewButton(const char* text) {
  auto* push = new QPushButton(QString::fromLatin1(text), this);
  push->setAutoDefault(false);
  return push;
}

QPushButton* PropertyDialog::NewColorButton() {
  QPushButton* push = NewButton("");
  push->setFixedSize(22, 22);
  push->setAccessibleName(QStringLiteral("Color"));
  return push;
}

QPushButton* PropertyDialog::NewPathButton() {
  QPushButton* push = NewButton("");
  push->setMinimumWidth(320);
  pathCaptions_[push] = std::string();
  return push;
}

QLineEdit* PropertyDialog::NewPathBox() {
  auto* box = new QLineEdit(this);
  box->setReadOnly(true);
  box->setMinimumWidth(320);
  pathCaptions_[box] = std::string();
  return box;
}

QRadioButton* PropertyDialog::NewRadio(const char* text, QWidget* parent) {
  return new QRadioButton(QString::fromLatin1(text), parent);
}

QWidget* PropertyDialog::NewSwatch(QLineEdit* colorBox) {
  auto* square = new QFrame(this);
  square->setFrameShape(QFrame::Box);
  square->setFixedSize(18, 18);
  square->setAutoFillBackground(true);
  const auto fill = [square, colorBox] {
    QPalette palette = square->palette();
    const auto number = ParseDialogInt(colorBox->text().toStdString());
    palette.setColor(QPalette::Window, number
                                           ? ToQColor(Colour(static_cast<std::uint32_t>(*number)))
                                           : colorBox->palette().color(QPalette::Window));
    square->setPalette(palette);
  };
  connect(colorBox, &QLineEdit::textChanged, square, fill);
  fill();
  swatches_[colorBox] = square;
  return square;
}

QString PropertyDialog::PositionHeading(const char* axis) {
  return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(axis),
                                       QString::fromLatin1(kPositionUnit));
}

QWidget* PropertyDialog::swatch(QWidget* box) const {
  const auto it = swatches_.find(box);
  return it == swatches_.end() ? nullptr : it->second;
}

QGroupBox* PropertyDialog::NewPositionGroup(const char* title, QLineEdit* x, QLineEdit* y) {
  auto* group = new QGroupBox(QString::fromLatin1(title), this);
  auto* form = new QFormLayout(group);
  for (auto [name, box] : {std::pair{"X", x}, std::pair{"Y", y}}) {
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(new QLabel(QString::fromLatin1(kPositionUnit), group));
    form->addRow(QString::fromLatin1(name), row);
  }
  return group;
}

QGroupBox* PropertyDialog::NewFontGroup(QLineEdit* face, QLineEdit* size, QLineEdit* color,
                                        QPushButton* colorButton, QPushButton* chooseButton) {
  auto* group = new QGroupBox(QStringLiteral("Font"), this);
  auto* form = new QFormLayout(group);
  form->addRow(QStringLiteral("Face"), face);
  form->addRow(QStringLiteral("Size"), size);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(color);
  colorRow->addWidget(NewSwatch(color));
  colorRow->addWidget(colorButton);
  colorRow->addStretch();
  form->addRow(QStringLiteral("Color"), colorRow);
  form->addRow(chooseButton);
  return group;
}

void PropertyDialog::AddOkCancel(QBoxLayout* layout) {
  layout->addWidget(cutNote_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("2"));
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &PropertyDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &PropertyDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
}

void PropertyDialog::SetPreview(QLineEdit* box, std::function<BoxColors()> preview,
                                bool followTyping) {
  previews_[box] = std::move(preview);
  if (followTyping) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { Repaint(box); });
  }
  Repaint(box);
}

void PropertyDialog::Repaint(QWidget* widget) {
  const auto it = previews_.find(widget);
  if (it == previews_.end()) return;
  const BoxColors colors = it->second();
  QPalette palette = widget->palette();
  if (colors.text) palette.setColor(QPalette::Text, ToQColor(*colors.text));
  if (colors.background) palette.setColor(QPalette::Base, ToQColor(*colors.background));
  widget->setPalette(palette);
}

std::string PropertyDialog::TextOf(QWidget* widget) const {
  if (const auto caption = pathCaptions_.find(widget); caption != pathCaptions_.end()) {
    return caption->second;
  }
  if (const auto* list = qobject_cast<QComboBox*>(widget)) {
    return list->currentIndex() < 0 ? std::string() : ToCp1252(list->currentText());
  }
  const auto* box = qobject_cast<QLineEdit*>(widget);
  if (box == nullptr) return {};
  return utf8_ ? box->text().toUtf8().toStdString() : ToCp1252(box->text());
}

void PropertyDialog::ShowText(QWidget* widget, std::string_view text) {
  if (const auto caption = pathCaptions_.find(widget); caption != pathCaptions_.end()) {
    // Paths are the file system's 8-bit names, kept as they are; only what is shown is decoded.
    caption->second = std::string(text);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      box->setText(QFile::decodeName(bytes));
    } else {
      static_cast<QPushButton*>(widget)->setText(EscapeMnemonics(QFile::decodeName(bytes)));
    }
    return;
  }
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    list->setCurrentIndex(
        list->findText(FromCp1252(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    const QString shown = utf8_
                              ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                              : FromCp1252(text);
    if (const auto rule = typingRules_.find(box); rule != typingRules_.end()) {
      rule->second->Show(box, shown);
    } else {
      box->setText(shown);
    }
  }
}

void PropertyDialog::ShowChoices(QWidget* widget, std::span<const std::string_view> choices) {
  auto* list = qobject_cast<QComboBox*>(widget);
  if (list == nullptr) return;
  QStringList texts;
  for (const std::string_view choice : choices) texts << FromCp1252(choice);
  list->clear();
  list->addItems(texts);
}

bool PropertyDialog::IsChecked(QWidget* widget) {
  const auto* box = qobject_cast<QAbstractButton*>(widget);
  return box && box->isChecked();
}

void PropertyDialog::ShowCheck(QWidget* widget, bool checked) {
  if (auto* box = qobject_cast<QAbstractButton*>(widget)) box->setChecked(checked);
}

bool PropertyDialog::IsInstalledFont(std::string_view face) const {
  return QFontDatabase::hasFamily(
      utf8_ ? QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()))
            : FromCp1252(face));
}

void PropertyDialog::LimitTyping(QWidget* widget, int maxChars) {
  if (const auto it = typingRules_.find(widget); it != typingRules_.end()) {
    it->second->setMaxChars(maxChars);
  }
}

QString PropertyDialog::CaptionOf(QWidget* box) const {
  for (const QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == box) return label->text().remove(u'&');
  }
  return box->accessibleName();
}

void PropertyDialog::TextCut(QWidget* box, int maxChars, int cut) {
  const std::string message = CutTextMessage(CaptionOf(box).toUtf8().toStdString(), maxChars, cut);
  cutNote_->setText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  cutNote_->show();
}

void PropertyDialog::accept() {
  if (auto refused = SaveWidgets()) {
    messages_.Show(refused->message);
    refused->widget->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(refused->widget)) box->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace carteo
