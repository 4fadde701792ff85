#include "dialogs/edit_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

namespace fs = std::filesystem;

const std::string kData = CARTEO_TEST_DATA "/dialogs/";

// Shows the dialog by handing it to `edit`, then confirms or cancels.
template <class Dlg>
class ScriptedSession : public EditSession<Dlg> {
 public:
  ScriptedSession(std::function<void(Dlg&)> edit, bool confirm)
      : edit_(std::move(edit)), confirm_(confirm) {}
  bool DoModal(Dlg& dlg) override {
    ++shown;
    if (edit_) edit_(dlg);
    return confirm_;
  }
  void UpdateAllViews() override { ++redraws; }
  int shown = 0;
  int redraws = 0;

 private:
  std::function<void(Dlg&)> edit_;
  bool confirm_;
};

struct Document {
  Document() { doc.OnNewDocument(); }
  MemoryProfile profile;
  Settings settings{profile};
  RecordingMessages messages;
  CardDocument doc{settings, messages};
};

// One Set command with an edit that changes one value, and how to see it on the card.
struct CommandCase {
  const char* name;
  bool savesSettings;
  // Runs the command, with the edit or without it.
  std::function<bool(CardDocument&, bool edit, bool confirm, int& redraws)> run;
  std::function<bool(const CardDocument&)> edited;
};

template <class Dlg>
std::function<bool(CardDocument&, bool, bool, int&)> Run(bool (*command)(CardDocument&,
                                                                         EditSession<Dlg>&),
                                                         std::function<void(Dlg&)> edit) {
  return [command, edit](CardDocument& doc, bool withEdit, bool confirm, int& redraws) {
    ScriptedSession<Dlg> session(withEdit ? edit : nullptr, confirm);
    const bool done = command(doc, session);
    EXPECT_EQ(session.shown, 1);
    redraws = session.redraws;
    return done;
  };
}

std::vector<CommandCase> Commands() {
  return {
      {"Page", false, Run<SetupPageForm>(OnSetPage, [](auto& d) { d.m_numCards = 4; }),
       [](const CardDocument& doc) { return doc.card.m_numCards == 4; }},
      {"Card", true, Run<CardOptionsForm>(OnSetCard, [](auto& d) { d.m_cardColor = Colour{0xFF}; }),
       [](const CardDocument& doc) { return doc.card.m_cardColor == Colour{0xFF}; }},
      {"Call", true, Run<CallSignForm>(OnSetCall, [](auto& d) { d.m_call = "DL1ABC"; }),
       [](const CardDocument& doc) { return doc.card.m_call.view() == "DL1ABC"; }},
      {"Address", true,
       Run<NameAddressForm>(OnSetAddress, [](auto& d) { d.m_lines[3] = "Germany"; }),
       [](const CardDocument& doc) { return doc.card.m_addrLines[3].view() == "Germany"; }},
      {"Block", true, Run<InfoBlockForm>(OnSetBlock, [](auto& d) { d.m_label102 = 1; }),
       [](const CardDocument& doc) { return doc.card.m_blockLabel == 2; }},
      {"Greeting", false, Run<GreetingForm>(OnSetGreeting, [](auto& d) { d.m_73.text = "GL"; }),
       [](const CardDocument& doc) { return doc.card.m_73Text.view() == "GL"; }},
      {"Extras", false, Run<ExtrasForm>(OnSetExtras, [](auto& d) { d.m_lines[5].text = "IOTA"; }),
       [](const CardDocument& doc) { return doc.card.m_extras[5].text.view() == "IOTA"; }},
      {"QR Code", false, Run<QrCodeForm>(OnSetQrCode, [](auto& d) { d.m_on = 1; }),
       [](const CardDocument& doc) { return doc.card.m_qrCode == 1; }},
      {"Pictures", false,
       Run<PicturesForm>(OnSetPictures, [](auto& d) { d.m_pictures[3].pos.x = 7; }),
       [](const CardDocument& doc) { return doc.card.m_pictures[3].pos.x == 7; }},
  };
}

TEST(EditCommands, OkCopiesBackMarksModifiedRedrawsAndSavesOnlyWhereDue) {
  for (const CommandCase& c : Commands()) {
    Document d;
    int redraws = 0;
    EXPECT_TRUE(c.run(d.doc, true, true, redraws)) << c.name;
    EXPECT_TRUE(c.edited(d.doc)) << c.name;
    EXPECT_TRUE(d.doc.IsModified()) << c.name;
    EXPECT_EQ(redraws, 1) << c.name;
    // Every key of the settings, changed or not, or none at all.
    EXPECT_EQ(d.profile.writes().size(), c.savesSettings ? 27u : 0u) << c.name;
    EXPECT_EQ(d.profile.barStates().size(), c.savesSettings ? 1u : 0u) << c.name;
  }
}

TEST(EditCommands, CancelLeavesDocumentAndSettingsAlone) {
  for (const CommandCase& c : Commands()) {
    Document d;
    const std::string callBefore(d.settings.DefaultCall.view());
    int redraws = 0;
    EXPECT_FALSE(c.run(d.doc, true, false, redraws)) << c.name;
    EXPECT_FALSE(c.edited(d.doc)) << c.name;
    EXPECT_FALSE(d.doc.IsModified()) << c.name;
    EXPECT_EQ(redraws, 0) << c.name;
    EXPECT_TRUE(d.profile.writes().empty()) << c.name;
    EXPECT_EQ(d.settings.DefaultCall.view(), callBefore) << c.name;
  }
}

TEST(EditCommands, OkWithoutChangesStillMarksModified) {
  for (const CommandCase& c : Commands()) {
    Document d;
    int redraws = 0;
    EXPECT_TRUE(c.run(d.doc, false, true, redraws)) << c.name;
    EXPECT_TRUE(d.doc.IsModified()) << c.name;
    EXPECT_EQ(redraws, 1) << c.name;
  }
}

TEST(EditCommands, CallBecomesTheDefaultCall) {
  Document d;
  ScriptedSession<CallSignForm> session([](auto& dlg) { dlg.m_call = "VK2XYZ"; }, true);
  ASSERT_TRUE(OnSetCall(d.doc, session));
  EXPECT_EQ(d.settings.DefaultCall.view(), "VK2XYZ");
  const auto* stored = d.profile.Find("Settings", "DefaultCall");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::get<std::string>(*stored), "VK2XYZ");

  // The next new card starts from it; an open one keeps its own.
  RecordingMessages messages;
  CardDocument next(d.settings, messages);
  next.OnNewDocument();
  EXPECT_EQ(next.card.m_call.view(), "VK2XYZ");
}

TEST(EditCommands, AddressLinesBecomeTheDefaultLines) {
  Document d;
  ScriptedSession<NameAddressForm> session(
      [](auto& dlg) {
        dlg.m_lines[0] = "Pat Doe";
        dlg.m_lines[1] = "";
        dlg.m_lines[2] = "Springfield";
        dlg.m_lines[3] = "USA";
      },
      true);
  ASSERT_TRUE(OnSetAddress(d.doc, session));
  EXPECT_EQ(d.settings.DefaultAddr1.view(), "Pat Doe");
  EXPECT_EQ(d.settings.DefaultAddr2.view(), "");
  EXPECT_EQ(d.settings.DefaultAddr3.view(), "Springfield");
  EXPECT_EQ(d.settings.DefaultAddr4.view(), "USA");
  EXPECT_EQ(std::get<std::string>(*d.profile.Find("Settings", "DefaultAddr4")), "USA");
}

TEST(EditCommands, BlockSavesTheCustomColoursButNothingOfTheBlock) {
  Document d;
  ScriptedSession<InfoBlockForm> session(
      [&](auto& dlg) {
        d.settings.customColors[2] = Colour{0x00ABCDEF};  // as a colour chooser in the dialog would
        dlg.m_pos = {60, 70};
      },
      true);
  ASSERT_TRUE(OnSetBlock(d.doc, session));
  EXPECT_EQ(std::get<std::int32_t>(*d.profile.Find("Settings", "color2")), 0x00ABCDEF);
  for (const std::string& key : d.profile.writes()) {
    EXPECT_EQ(key.find("Block"), std::string::npos) << key;
  }
}

TEST(EditCommands, CancelledCustomColoursStayInMemoryUnsaved) {
  Document d;
  ScriptedSession<CallSignForm> session(
      [&](auto&) { d.settings.customColors[0] = Colour{0x010203}; }, false);
  EXPECT_FALSE(OnSetCall(d.doc, session));
  EXPECT_EQ(d.settings.customColors[0], Colour{0x010203u});
  EXPECT_TRUE(d.profile.writes().empty());
}

TEST(EditCommands, CardSetsTheDefaultStartupCardOnlyWhenAsked) {
  struct Case {
    std::string path;
    bool checked;
    std::string before;
    std::string after;
  };
  const std::string longPath = "/" + std::string(300, 'd') + ".qsl";
  const Case cases[] = {
      {"/cards/mine.qsl", true, "", "/cards/mine.qsl"},
      {"/cards/mine.qsl", false, "/cards/old.qsl", "/cards/old.qsl"},  // never emptied
      {"", true, "/cards/old.qsl", "/cards/old.qsl"},
      // A path the setting can't hold whole is not cut into another file's name.
      {longPath, true, "/cards/old.qsl", "/cards/old.qsl"},
  };
  for (const Case& c : cases) {
    Document d;
    d.doc.SetPathName(c.path);
    d.settings.DefaultCard = c.before;
    ScriptedSession<CardOptionsForm> session(
        [&](auto& dlg) { dlg.m_makeDefault = c.checked ? 1 : 0; }, true);
    ASSERT_TRUE(OnSetCard(d.doc, session));
    EXPECT_EQ(d.settings.DefaultCard.view(), c.after) << c.path.size() << " " << c.checked;
    EXPECT_EQ(std::get<std::string>(*d.profile.Find("Settings", "DefaultCard")), c.after);
  }
}

TEST(EditCommands, CardSetsWallpaperAndColour) {
  Document d;
  const std::string bmp = kData + "wallpaper_2x1.bmp";
  ScriptedSession<CardOptionsForm> session(
      [&](auto& dlg) {
        EXPECT_EQ(dlg.m_wallpaper, "none");
        dlg.m_wallpaper = bmp;
        dlg.m_cardColor = Colour{0x00FFFFFF};
      },
      true);
  ASSERT_TRUE(OnSetCard(d.doc, session));
  EXPECT_EQ(d.doc.card.m_wallpaperPath.view(), bmp);
  EXPECT_TRUE(d.doc.m_wallpaperLoaded);
  EXPECT_EQ(d.doc.m_wallpaper.GetSize(), (std::pair<std::int32_t, std::int32_t>{2, 1}));
  EXPECT_EQ(d.doc.card.m_cardColor, Colour{0x00FFFFFFu});
}

TEST(EditCommands, AWallpaperThatCantBeReadKeepsTheOldOneSaysWhyAndAppliesTheRest) {
  Document d;
  const std::string bmp = kData + "wallpaper_2x1.bmp";
  ASSERT_TRUE(d.doc.SetWallpaper(bmp));
  d.doc.SetPathName("/cards/mine.qsl");
  const std::string gone = kData + "no_such_file.bmp";
  const std::string text = kData + "not_a_bitmap.bmp";
  struct Case {
    std::string path;
    std::string message;
  };
  for (const Case& c :
       {Case{gone, "Unable to use " + gone + " as the wallpaper.\nPicture file not found"},
        Case{text, "Unable to use " + text + " as the wallpaper.\nInvalid bitmap file"}}) {
    d.messages.texts.clear();
    const auto generation = d.doc.m_wallpaper.Generation();
    ScriptedSession<CardOptionsForm> session(
        [&](auto& dlg) {
          dlg.m_wallpaper = c.path;
          dlg.m_cardColor = Colour{0x000000FF};
          dlg.m_makeDefault = 1;
        },
        true);
    ASSERT_TRUE(OnSetCard(d.doc, session)) << c.path;
    EXPECT_EQ(d.doc.card.m_wallpaperPath.view(), bmp) << c.path;
    EXPECT_TRUE(d.doc.m_wallpaperLoaded) << c.path;
    EXPECT_EQ(d.doc.m_wallpaper.Generation(), generation) << c.path;
    EXPECT_EQ(d.doc.m_wallpaper.GetSize().first, 2) << c.path;
    EXPECT_EQ(d.doc.card.m_cardColor, Colour{0x000000FFu}) << c.path;
    EXPECT_EQ(d.settings.DefaultCard.view(), "/cards/mine.qsl") << c.path;
    EXPECT_EQ(d.messages.texts, std::vector<std::string>{c.message}) << c.path;
  }
}

class SetWallpaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    copy_ = dir_.Path("paper.bmp");
    fs::copy_file(kData + "wallpaper_2x1.bmp", copy_);
  }

  Document d;
  testing::TempDir dir_;
  std::string copy_;
};

TEST_F(SetWallpaperTest, TheSamePathIsNotReadAgain) {
  d.doc.SetWallpaper(copy_);
  ASSERT_TRUE(d.doc.m_wallpaperLoaded);
  const auto generation = d.doc.m_wallpaper.Generation();
  fs::copy_file(kData + "not_a_bitmap.bmp", copy_, fs::copy_options::overwrite_existing);
  d.doc.SetWallpaper(copy_);
  EXPECT_EQ(d.doc.m_wallpaper.Generation(), generation);
  EXPECT_EQ(d.doc.m_wallpaper.GetSize().first, 2);
  EXPECT_TRUE(d.messages.texts.empty());
}

TEST_F(SetWallpaperTest, AfterNoneTheSameFileIsReadAgain) {
  d.doc.SetWallpaper(copy_);
  d.doc.SetWallpaper("none");
  EXPECT_FALSE(d.doc.m_wallpaperLoaded);
  EXPECT_EQ(d.doc.card.m_wallpaperPath.view(), "none");
  const auto generation = d.doc.m_wallpaper.Generation();
  d.doc.SetWallpaper(copy_);
  EXPECT_TRUE(d.doc.m_wallpaperLoaded);
  EXPECT_NE(d.doc.m_wallpaper.Generation(), generation);
}

TEST_F(SetWallpaperTest, AFileThatCantBeReadLeavesNoneAsItWas) {
  for (const std::string& path :
       {dir_.Path("gone.bmp"), dir_.path().string(), kData + "not_a_bitmap.bmp"}) {
    std::string error;
    EXPECT_FALSE(d.doc.SetWallpaper(path, &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
    EXPECT_FALSE(d.doc.m_wallpaperLoaded) << path;
    EXPECT_EQ(d.doc.card.m_wallpaperPath.view(), "none") << path;
    EXPECT_TRUE(d.messages.texts.empty()) << path;
  }
}

}  // namespace
}  // namespace carteo
