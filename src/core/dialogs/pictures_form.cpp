#include "dialogs/pictures_form.h"

#include "base/fixed_text.h"

namespace carteo {

void PicturesForm::CopyFrom(const CardTemplate& card) {
  for (int i = 0; i < kPictureSlots; ++i) {
    const PictureElement& picture = card.m_pictures[i];
    m_pictures[i] = PictureValues{std::string(picture.path.view()), picture.pos, picture.size};
  }
}

PictureElement PicturesForm::Element(int slot) const {
  PictureElement element;
  element.path = m_pictures[slot].path;
  element.pos = m_pictures[slot].pos;
  element.size = m_pictures[slot].size;
  return element;
}

void PicturesForm::DoDataExchange(DataExchange<Field>& dx) {
  for (int i = 0; i < kPictureSlots; ++i) {
    const PictureSlotFields<Field>& fields = kSlots[i];
    PictureValues& picture = m_pictures[i];
    dx.Text(fields.path, picture.path, kPathMaxChars);
    dx.Int(fields.x, picture.pos.x);
    dx.Int(fields.y, picture.pos.y);
    dx.Int(fields.width, picture.size.x, 1, kMaxWidth);
    dx.Int(fields.height, picture.size.y, 1, kMaxHeight);
    if (!dx.saving()) EnableRemove(dx.controls(), i);
  }
}

void PicturesForm::OnBrowse(ControlPort<Field>& controls, FileChooser& chooser, int slot) {
  if (const auto path = chooser.ChoosePicture()) controls.SetText(kSlots[slot].path, *path);
  EnableRemove(controls, slot);
}

void PicturesForm::OnRemove(ControlPort<Field>& controls, int slot) {
  controls.SetText(kSlots[slot].path, "");
  EnableRemove(controls, slot);
}

void PicturesForm::EnableRemove(ControlPort<Field>& controls, int slot) {
  controls.Enable(kSlots[slot].remove, !controls.GetText(kSlots[slot].path).empty());
}

}  // namespace carteo
