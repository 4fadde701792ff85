// The Pictures dialog's logic and the Set > Pictures command.

#include "dialogs/pictures_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "dialogs/card_change.h"
#include "dialogs/edit_commands.h"
#include "support/fake_controls.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using D = PicturesForm;
using F = D::Field;

const std::string kBitmap = CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp";

PictureElement Picture(std::string_view path, CardPos pos, CardPos size) {
  PictureElement picture;
  picture.path = path;
  picture.pos = pos;
  picture.size = size;
  return picture;
}

struct Pictures {
  Pictures() { doc.OnNewDocument(); }
  void Open() {
    dlg.CopyFrom(doc.card);
    LoadControls(dlg, controls);
  }
  MemoryProfile profile;
  Settings settings{profile};
  RecordingMessages messages;
  CardDocument doc{settings, messages};
  D dlg;
  FakeControls<F> controls;
};

// Shows the dialog to `edit`, then confirms.
class Confirming : public EditSession<D> {
 public:
  explicit Confirming(std::function<void(D&)> edit) : edit_(std::move(edit)) {}
  bool DoModal(D& dlg) override {
    edit_(dlg);
    return true;
  }
  void UpdateAllViews() override { ++redraws; }
  int redraws = 0;

 private:
  std::function<void(D&)> edit_;
};

TEST(PicturesForm, OpensWithTheCardsSlotsAndOffersRemoveOnlyForAFile) {
  Pictures f;
  f.doc.card.m_pictures[2] = Picture("/pics/logo.png", {30, 320}, {120, 80});
  f.Open();
  const auto& slot = D::kSlots[2];
  EXPECT_EQ(f.controls.texts[slot.path], "/pics/logo.png");
  EXPECT_EQ(f.controls.limits[slot.path], 239);
  EXPECT_EQ(f.controls.texts[slot.x], "30");
  EXPECT_EQ(f.controls.texts[slot.y], "320");
  EXPECT_EQ(f.controls.texts[slot.width], "120");
  EXPECT_EQ(f.controls.texts[slot.height], "80");
  EXPECT_TRUE(f.controls.IsEnabled(slot.remove));
  EXPECT_FALSE(f.controls.IsEnabled(D::kSlots[0].remove));
  EXPECT_EQ(f.controls.texts[D::kSlots[0].path], "");
}

TEST(PicturesForm, BrowseTakesTheChosenFileAndRemoveEmptiesTheSlot) {
  Pictures f;
  f.doc.card.m_pictures[1].path = "/pics/old.png";
  f.Open();
  const auto& slot = D::kSlots[1];
  FixedFileChooser cancelled(std::nullopt);
  f.dlg.OnBrowse(f.controls, cancelled, 1);
  EXPECT_EQ(f.controls.texts[slot.path], "/pics/old.png");
  FixedFileChooser chosen(std::string("/pics/new.jpg"));
  f.dlg.OnBrowse(f.controls, chosen, 1);
  EXPECT_EQ(f.controls.texts[slot.path], "/pics/new.jpg");
  f.dlg.OnRemove(f.controls, 1);
  EXPECT_EQ(f.controls.texts[slot.path], "");
  EXPECT_FALSE(f.controls.IsEnabled(slot.remove));
  f.dlg.OnBrowse(f.controls, chosen, 1);
  EXPECT_TRUE(f.controls.IsEnabled(slot.remove));
  ASSERT_FALSE(SaveControls(f.dlg, f.controls));
  EXPECT_EQ(f.dlg.Element(1).path.view(), "/pics/new.jpg");
}

TEST(PicturesForm, OkIsRefusedForABadNumberOrALongPath) {
  const auto& slot = D::kSlots[3];
  struct Case {
    F box;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {slot.x, "", "Please enter an integer."},
      {slot.y, "12a", "Please enter an integer."},
      {slot.width, "0", "Please enter an integer between 1 and 550."},
      {slot.width, "551", "Please enter an integer between 1 and 550."},
      {slot.height, "351", "Please enter an integer between 1 and 350."},
      {slot.path, std::string(240, 'p'), "Please enter no more than 239 characters."},
  };
  for (const Case& c : cases) {
    Pictures f;
    f.Open();
    f.controls.texts[c.box] = c.text;
    const auto refusal = SaveControls(f.dlg, f.controls);
    ASSERT_TRUE(refusal) << c.text;
    EXPECT_EQ(refusal->field, c.box) << c.text;
    EXPECT_EQ(refusal->message, c.message) << c.text;
  }
}

TEST(PicturesForm, OkPlacesThePicturesAndNamesANewFileThatCantBeShown) {
  testing::TempDir dir;
  Pictures f;
  const std::string gone = dir.Path("gone.png");
  Confirming session([&](D& dlg) {
    dlg.m_pictures[0] = PictureValues{kBitmap, {10, 340}, {200, 100}};
    dlg.m_pictures[1] = PictureValues{gone, {300, 340}, {50, 50}};
  });
  ASSERT_TRUE(OnSetPictures(f.doc, session));
  EXPECT_EQ(session.redraws, 1);
  EXPECT_TRUE(f.doc.IsModified());
  EXPECT_EQ(f.doc.card.m_pictures[0], Picture(kBitmap, {10, 340}, {200, 100}));
  ASSERT_NE(f.doc.LoadedPicture(0), nullptr);
  EXPECT_EQ(f.doc.LoadedPicture(0)->GetSize().first, 2);
  EXPECT_EQ(f.doc.LoadedPicture(1), nullptr);
  EXPECT_EQ(f.doc.MissingPictureFiles(), std::vector<std::string>{gone});
  EXPECT_EQ(f.messages.texts,
            std::vector<std::string>{"Picture 2 can't be shown: Picture file not found\n" + gone});

  // Kept as it was, the missing file is the status bar's to name, not a new message.
  f.messages.texts.clear();
  Confirming moveOnly([](D& dlg) { dlg.m_pictures[1].pos = {310, 330}; });
  ASSERT_TRUE(OnSetPictures(f.doc, moveOnly));
  EXPECT_EQ(f.doc.card.m_pictures[1].pos, (CardPos{310, 330}));
  EXPECT_TRUE(f.messages.texts.empty());
}

TEST(PicturesForm, UndoAndRedoTakeThePicturesBitmapsAlong) {
  Pictures f;
  CardChange change(f.doc);
  Confirming session([](D& dlg) {
    dlg.m_pictures[2] = PictureValues{kBitmap, {5, 345}, {60, 30}};
  });
  ASSERT_TRUE(OnSetPictures(f.doc, session));
  change.Finish(f.doc);
  ASSERT_NE(f.doc.LoadedPicture(2), nullptr);

  change.Undo(f.doc);
  EXPECT_TRUE(f.doc.card.m_pictures[2].path.empty());
  EXPECT_EQ(f.doc.LoadedPicture(2), nullptr);
  EXPECT_TRUE(f.doc.MissingPictureFiles().empty());
  change.Redo(f.doc);
  ASSERT_NE(f.doc.LoadedPicture(2), nullptr);
  EXPECT_EQ(f.doc.card.m_pictures[2].size, (CardPos{60, 30}));
}

}  // namespace
}  // namespace carteo
