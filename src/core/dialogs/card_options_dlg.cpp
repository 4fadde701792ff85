#include "dialogs/card_options_dlg.h"

#include "base/fixed_text.h"
#include "dialogs/color_chooser.h"

namespace carteo {

bool CanBeDefaultCard(const std::string& pathName) {
  return !pathName.empty() && pathName.size() < sizeof(Settings::DefaultCard);
}

void CCardOptionsDlg::CopyFrom(const CCarteoDoc& doc) {
  m_wallpaper = std::string(TextOf(doc.card.m_wallpaperPath));
  m_cardColor = doc.card.m_cardColor;
  m_makeDefault = 0;
  m_pathName = doc.GetPathName();
  m_defaultEnabled = CanBeDefaultCard(m_pathName);
}

void CCardOptionsDlg::DoDataExchange(DataExchange& dx) {
  dx.Color(kColorBox, m_cardColor);
  dx.Text(kWallpaperButton, m_wallpaper, kWallpaperMaxChars);
  dx.Check(kDefaultBox, m_makeDefault);
  dx.controls().Enable(kDefaultBox, m_defaultEnabled);
}

void CCardOptionsDlg::OnBackgroundColor(ControlPort& controls, ColorChooser& chooser,
                                        CustomColors& customColors) {
  ChooseColor(controls, chooser, customColors, kColorBox, m_cardColor);
}

void CCardOptionsDlg::OnWallpaper(ControlPort& controls, FileChooser& chooser) {
  const auto path = chooser.ChooseBitmap();
  controls.SetText(kWallpaperButton, path ? *path : kNoWallpaper);
}

void CCardOptionsDlg::OnClear(ControlPort& controls) {
  controls.SetText(kWallpaperButton, kNoWallpaper);
}

}  // namespace carteo
