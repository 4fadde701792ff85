#include "dialogs/card_options_form.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

bool CanBeDefaultCard(const std::string& pathName) {
  return !pathName.empty() && pathName.size() <= decltype(Settings::DefaultCard)::kMaxChars;
}

void CardOptionsForm::CopyFrom(const CardDocument& doc) {
  m_wallpaper = std::string(doc.card.m_wallpaperPath.view());
  m_cardColor = doc.card.m_cardColor;
  m_makeDefault = 0;
  m_pathName = doc.GetPathName();
  m_defaultEnabled = CanBeDefaultCard(m_pathName);
}

void CardOptionsForm::DoDataExchange(DataExchange<Field>& dx) {
  dx.Color(Field::kColor, m_cardColor);
  dx.Text(Field::kWallpaper, m_wallpaper, kWallpaperMaxChars);
  dx.Check(Field::kDefault, m_makeDefault);
  dx.controls().Enable(Field::kDefault, m_defaultEnabled);
}

void CardOptionsForm::OnBackgroundColor(ControlPort<Field>& controls, ColorChooser& chooser,
                                        CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, Field::kColor, m_cardColor);
}

void CardOptionsForm::OnWallpaper(ControlPort<Field>& controls, FileChooser& chooser) {
  const auto path = chooser.ChoosePicture();
  controls.SetText(Field::kWallpaper, path ? *path : kNoWallpaper);
}

void CardOptionsForm::OnClear(ControlPort<Field>& controls) {
  controls.SetText(Field::kWallpaper, kNoWallpaper);
}

}  // namespace carteo
