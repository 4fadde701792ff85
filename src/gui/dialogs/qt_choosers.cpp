#include "dialogs/qt_choosers.h"

#include <algorithm>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>

#include "app/qt_color.h"
#include "app/text_codec.h"
#include "dialogs/font_chooser.h"

namespace carteo {

std::optional<Colour> QtColorChooser::Choose(Colour initial, CustomColors& customColors) {
  const int shared = std::min(kCustomColorCount, QColorDialog::customCount());
  for (int i = 0; i < shared; ++i) QColorDialog::setCustomColor(i, ToQColor(customColors[i]));
  QColorDialog dialog(ToQColor(initial), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool ok = dialog.exec() == QDialog::Accepted;
  // The user may have edited the custom colours before cancelling; they are kept either way.
  for (int i = 0; i < shared; ++i) customColors[i] = FromQColor(QColorDialog::customColor(i));
  if (!ok) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

std::optional<FontChoice> QtFontChooser::Choose(const FontRequest& request) {
  QFont initial(FromCp1252(request.face));
  // Qt's dialog lists installed families only, and opens on the application's own font for a face
  // it does not list; the family that draws the face here is the one to open on.
  initial.setFamily(QFontInfo(initial).family());
  if (const auto points = ChooserPointSize(request.height)) initial.setPointSizeF(*points);
  initial.setWeight(static_cast<QFont::Weight>(ChooserWeight(request.weight)));
  initial.setItalic(request.italic != 0);

  // Qt's own dialog, since only it takes the colour button below.
  QFontDialog dialog(parent_);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(initial);
  const QString shownFamily = dialog.currentFont().family();

  Colour color = request.color;
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    QPushButton* colorButton =
        buttons->addButton(QStringLiteral("&Color..."), QDialogButtonBox::ActionRole);
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
      QtColorChooser colors(&dialog);
      color = colors.Choose(color, customColors_).value_or(color);
    });
  }

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  const double points =
      chosen.pointSizeF() > 0 ? chosen.pointSizeF() : QFontInfo(chosen).pointSizeF();
  return FontChoice{ToCp1252(chosen.family()),
                    HeightForChooserPoints(points),
                    chosen.bold(),
                    chosen.italic(),
                    color,
                    ToCp1252(shownFamily)};
}

std::optional<std::string> QtFileChooser::ChoosePicture() {
  QStringList filters;
  for (const char* filter : kPictureFilters) filters << QString::fromLatin1(filter);
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromLatin1(kPictureDefaultExtension));
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace carteo
