#pragma once
// The font, colour and picture file choosers of the property dialogs, on Qt's dialogs.

#include <QWidget>

#include "dialogs/choosers.h"

namespace carteo {

// Qt's own colour dialog, since only it offers the application's 16 custom colours.
class QtColorChooser : public ColorChooser {
 public:
  explicit QtColorChooser(QWidget* parent) : parent_(parent) {}
  std::optional<Colour> Choose(Colour initial, CustomColors& customColors) override;

 private:
  QWidget* parent_;
};

// Qt's font dialog has no colour, so it gets a Color button that opens the colour chooser; the
// colour stays as it was unless the user picks one there.
class QtFontChooser : public FontChooser {
 public:
  QtFontChooser(QWidget* parent, CustomColors& customColors)
      : parent_(parent), customColors_(customColors) {}
  std::optional<FontChoice> Choose(const FontRequest& request) override;

 private:
  QWidget* parent_;
  CustomColors& customColors_;
};

// Paths are handed over in the file system's encoding, as the C library opens them.
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> ChoosePicture() override;

 private:
  QWidget* parent_;
};

}  // namespace carteo
