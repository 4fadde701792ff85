#pragma once
// The Pictures dialog: up to four pictures on the card (a logo, a photo), each a BMP, PNG or JPEG
// file placed by its top-left corner and sized in hundredths of an inch. A slot without a file is
// unused.

#include <cstdint>
#include <string>

#include "dialogs/choosers.h"
#include "dialogs/data_exchange.h"
#include "model/card_template.h"

namespace carteo {

struct PictureValues {
  std::string path;  // empty: the slot is unused
  CardPos pos;
  CardPos size;
};

template <class Field>
struct PictureSlotFields {
  Field path;
  Field browse;
  Field remove;
  Field x;
  Field y;
  Field width;
  Field height;
};

class PicturesForm {
 public:
  enum class Field {
    kPicture1Path,
    kPicture1Browse,
    kPicture1Remove,
    kPicture1X,
    kPicture1Y,
    kPicture1Width,
    kPicture1Height,
    kPicture2Path,
    kPicture2Browse,
    kPicture2Remove,
    kPicture2X,
    kPicture2Y,
    kPicture2Width,
    kPicture2Height,
    kPicture3Path,
    kPicture3Browse,
    kPicture3Remove,
    kPicture3X,
    kPicture3Y,
    kPicture3Width,
    kPicture3Height,
    kPicture4Path,
    kPicture4Browse,
    kPicture4Remove,
    kPicture4X,
    kPicture4Y,
    kPicture4Width,
    kPicture4Height,
    kCount
  };
  static constexpr PictureSlotFields<Field> kSlots[kPictureSlots] = {
      {Field::kPicture1Path, Field::kPicture1Browse, Field::kPicture1Remove, Field::kPicture1X,
       Field::kPicture1Y, Field::kPicture1Width, Field::kPicture1Height},
      {Field::kPicture2Path, Field::kPicture2Browse, Field::kPicture2Remove, Field::kPicture2X,
       Field::kPicture2Y, Field::kPicture2Width, Field::kPicture2Height},
      {Field::kPicture3Path, Field::kPicture3Browse, Field::kPicture3Remove, Field::kPicture3X,
       Field::kPicture3Y, Field::kPicture3Width, Field::kPicture3Height},
      {Field::kPicture4Path, Field::kPicture4Browse, Field::kPicture4Remove, Field::kPicture4X,
       Field::kPicture4Y, Field::kPicture4Width, Field::kPicture4Height}};
  // What a path of the template holds.
  static constexpr int kPathMaxChars = decltype(PictureElement::path)::kMaxChars;
  // A picture is at least one unit wide and high, and no larger than the card: a picture over the
  // whole card is what the wallpaper is for.
  static constexpr std::int32_t kMaxWidth = kCardWidth;
  static constexpr std::int32_t kMaxHeight = kCardHeight;

  void CopyFrom(const CardTemplate& card);
  // Slot `slot` as the card holds it.
  PictureElement Element(int slot) const;

  void DoDataExchange(DataExchange<Field>& dx);
  // "Browse...": the chosen file; a cancelled chooser leaves the slot as it was.
  void OnBrowse(ControlPort<Field>& controls, FileChooser& chooser, int slot);
  // "Remove": the slot becomes unused; its place and size stay for the next file.
  void OnRemove(ControlPort<Field>& controls, int slot);

  PictureValues m_pictures[kPictureSlots];

 private:
  // Remove is offered only for a slot that holds a file.
  static void EnableRemove(ControlPort<Field>& controls, int slot);
};

}  // namespace carteo
