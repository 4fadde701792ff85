#include "dialogs/card_change.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "dialogs/edit_commands.h"

namespace carteo {
namespace {

const std::string kBitmap = CARTEO_TEST_DATA "/dialogs/wallpaper_2x1.bmp";

// Confirms the dialog after `edit` changed it.
template <class Dlg, class Edit>
class ConfirmingSession : public EditSession<Dlg> {
 public:
  explicit ConfirmingSession(Edit edit) : edit_(edit) {}
  bool DoModal(Dlg& dlg) override {
    edit_(dlg);
    return true;
  }
  void UpdateAllViews() override {}

 private:
  Edit edit_;
};

class CardChangeTest : public ::testing::Test {
 protected:
  CardChangeTest() { doc.OnNewDocument(); }

  // Runs `command` with `edit` and keeps what it did.
  template <class Dlg, class Edit>
  CardChange Record(bool (*command)(CardDocument&, EditSession<Dlg>&), Edit edit) {
    CardChange change(doc);
    ConfirmingSession<Dlg, Edit> session(edit);
    EXPECT_TRUE(command(doc, session));
    change.Finish(doc);
    return change;
  }

  MemoryProfile profile;
  Settings settings{profile};
  RecordingMessages messages;
  CardDocument doc{settings, messages};
};

TEST_F(CardChangeTest, UndoGivesBackTheCardAndRedoMakesTheChangeAgain) {
  const std::string original = doc.WriteTemplate();
  const CardChange change = Record(OnSetCall, [](CallSignForm& dlg) {
    dlg.m_call = "DL1ABC";
    dlg.m_font.size = 40;
  });
  const std::string changed = doc.WriteTemplate();
  ASSERT_NE(changed, original);

  change.Undo(doc);
  EXPECT_EQ(doc.WriteTemplate(), original);
  change.Redo(doc);
  EXPECT_EQ(doc.WriteTemplate(), changed);
  EXPECT_EQ(doc.card.m_call.view(), "DL1ABC");
}

TEST_F(CardChangeTest, TheWallpaperFollowsItsPath) {
  const CardChange change = Record(OnSetCard, [](CardOptionsForm& dlg) {
    dlg.m_wallpaper = kBitmap;
    dlg.m_cardColor = Colour{0x00FFFFFF};
  });
  ASSERT_TRUE(doc.m_wallpaperLoaded);

  change.Undo(doc);
  EXPECT_EQ(doc.card.m_wallpaperPath.view(), "none");
  EXPECT_FALSE(doc.m_wallpaperLoaded);
  EXPECT_EQ(doc.LoadedWallpaper(), nullptr);
  EXPECT_EQ(doc.card.m_cardColor, change.before().m_cardColor);

  change.Redo(doc);
  EXPECT_EQ(doc.card.m_wallpaperPath.view(), kBitmap);
  ASSERT_NE(doc.LoadedWallpaper(), nullptr);
  EXPECT_EQ(doc.m_wallpaper.GetSize().first, 2);
  EXPECT_EQ(doc.card.m_cardColor, Colour{0x00FFFFFFu});
}

TEST_F(CardChangeTest, UndoLeavesTheSettingsAsTheCommandLeftThem) {
  // The default call is what the next new card starts with, not a part of this card.
  const CardChange change = Record(OnSetCall, [](CallSignForm& dlg) { dlg.m_call = "VK2XYZ"; });
  change.Undo(doc);
  EXPECT_EQ(doc.card.m_call.view(), change.before().m_call.view());
  EXPECT_EQ(settings.DefaultCall.view(), "VK2XYZ");
}

}  // namespace
}  // namespace carteo
