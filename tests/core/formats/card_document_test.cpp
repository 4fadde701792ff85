#include "formats/card_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/bmp_builder.h"
#include "support/card_fixture.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::CardFixture;
using testing::MakeBmp;
using testing::ReadFileBytes;
using testing::TempDir;

const std::vector<std::string> kNoMessages;

std::string SavedDefaultCard(const MemoryProfile& profile) {
  const auto* v = profile.Find("Settings", "DefaultCard");
  return v != nullptr && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                                 : "<not written>";
}

TEST(CardDocument, WithoutADefaultTemplateFileANewDocumentIsTheBuiltInCard) {
  CardFixture f;
  auto doc = f.NewDocument();
  EXPECT_EQ(doc->WriteTemplate(), f.BuiltInCardText());
  EXPECT_EQ(doc->card.m_call.view(), "N0CALL");
  EXPECT_EQ(doc->card.m_addrLines[0].view(), "Chris Q Sample");
  EXPECT_EQ(doc->card.m_blockText[0].view(), "Confirming\nQSO with");
  EXPECT_FALSE(doc->m_wallpaperLoaded);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetPathName(), "");
  EXPECT_EQ(f.messages.texts, kNoMessages);
  EXPECT_TRUE(f.profile.writes().empty());
}

TEST(CardDocument, OnNewDocumentStartsOverFromTheSettings) {
  CardFixture f;
  auto doc = f.NewDocument();
  doc->card.m_call = "EDITED";
  doc->card.m_callSize = 1;
  doc->SetModifiedFlag();
  doc->SetPathName("/somewhere.qsl");
  f.settings->DefaultCall = "W9XYZ";
  f.settings->DefaultAddr4 = "USA";
  EXPECT_TRUE(doc->OnNewDocument());
  EXPECT_EQ(doc->card.m_call.view(), "W9XYZ");
  EXPECT_EQ(doc->card.m_addrLines[3].view(), "USA");
  EXPECT_EQ(doc->card.m_callSize, 120);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetPathName(), "");
}

TEST(CardDocument, TheDefaultTemplateFileIsTheStartOfEveryDocument) {
  TempDir dir;
  CardFixture f;
  f.SetDefaultCard(dir.Write("default.qsl", "Card Color=0xffffff\r\nCall Size=50\r\n**END**\r\n"));
  const std::string withoutColour = dir.Write("plain.qsl", "Call=K1ABC\r\n");
  const std::string withColour = dir.Write("blue.qsl", "Card Color=0xff0000\r\n");

  EXPECT_EQ(f.NewDocument()->card.m_cardColor, Colour{0xFFFFFFu});
  auto plain = f.Open(withoutColour);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->card.m_cardColor, Colour{0xFFFFFFu});
  EXPECT_EQ(plain->card.m_callSize, 50);
  EXPECT_EQ(plain->card.m_call.view(), "K1ABC");
  auto blue = f.Open(withColour);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->card.m_cardColor, Colour{0xFF0000u});
  EXPECT_EQ(f.messages.texts, kNoMessages);
  EXPECT_EQ(f.settings->DefaultCard.view(), dir.Path("default.qsl"));
}

TEST(CardDocument, AnUnusableDefaultTemplateFileIsReportedAndForgotten) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  std::filesystem::create_symlink(dir.Path("loop-b"), dir.Path("loop-a"));
  std::filesystem::create_symlink(dir.Path("loop-a"), dir.Path("loop-b"));
  dir.Write("file", "x");
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"deleted file", dir.Path("deleted.qsl"), "Template file not found, default card cleared."},
      {"a directory", dir.Path("folder"), "Unable to open template file, default card cleared."},
      {"a link loop", dir.Path("loop-a"), "Unable to open template file, default card cleared."},
      {"a path through a file", dir.Path("file/x.qsl"),
       "Unable to open template file, default card cleared."},
      // The process's own memory file opens as a regular file but can't be read.
      {"read error", "/proc/self/mem", "Archive exception, default card cleared."},
  };
  for (const Case& c : cases) {
    CardFixture f;
    f.SetDefaultCard(c.path);
    auto doc = f.NewDocument();
    EXPECT_EQ(f.messages.texts, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(doc->WriteTemplate(), f.BuiltInCardText()) << c.name;
    EXPECT_EQ(f.settings->DefaultCard.view(), "") << c.name;
    EXPECT_EQ(SavedDefaultCard(f.profile), "") << c.name;
    EXPECT_EQ(f.profile.barStates(), std::vector<std::string>{"Tools"}) << c.name;

    f.messages.texts.clear();
    f.NewDocument();
    EXPECT_EQ(f.messages.texts, kNoMessages) << c.name;
  }
}

TEST(CardDocument, AnUnreadableDefaultTemplateFileIsAccessDenied) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "permission bits don't apply to root";
  TempDir dir;
  CardFixture f;
  const std::string path = dir.Write("locked.qsl", "Call=X\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  f.SetDefaultCard(path);
  f.NewDocument();
  EXPECT_EQ(f.messages.texts, std::vector<std::string>{"Access Denied to template file"});
  EXPECT_EQ(SavedDefaultCard(f.profile), "");
}

TEST(CardDocument, AMissingDefaultIsReportedBeforeTheOpenedFileIsRead) {
  TempDir dir;
  CardFixture f;
  f.SetDefaultCard(dir.Path("deleted.qsl"));
  auto doc = f.Open(dir.Write("mine.qsl", "Call=MINE\r\n"));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(f.messages.texts,
            std::vector<std::string>{"Template file not found, default card cleared."});
  EXPECT_EQ(doc->card.m_call.view(), "MINE");
  EXPECT_EQ(doc->card.m_cardColor, Colour{0x00FFF0E0u});
}

TEST(CardDocument, TheDefaultTemplateFileIsAppliedOnceEvenWhenItIsTheFileOpened) {
  // Each reading of this file hands a broken bitmap to the reader, which says so once per reading.
  TempDir dir;
  const std::string broken = dir.Write("broken.bmp", "this is no bitmap at all");
  std::filesystem::create_directory(dir.Path("sub"));
  const std::string path =
      dir.Write("default.qsl", "Wallpaper=" + broken + "\r\nCall=DEFAULT\r\n**END**\r\n");
  std::filesystem::create_symlink(path, dir.Path("link.qsl"));
  const std::string other = dir.Write("other.qsl", "Call Size=33\r\n");
  const std::string spellings[] = {path, dir.Path("sub/../default.qsl"), dir.Path("link.qsl")};
  const std::vector<std::string> once = {"Invalid bitmap file"};

  CardFixture f;
  f.SetDefaultCard(path);
  auto fresh = f.NewDocument();
  EXPECT_EQ(f.messages.texts, once);
  EXPECT_TRUE(fresh->m_wallpaperLoaded);
  EXPECT_EQ(fresh->m_wallpaper.GetSize(), std::make_pair(0, 0));
  EXPECT_EQ(fresh->card.m_wallpaperPath.view(), broken);

  for (const std::string& spelling : spellings) {
    f.messages.texts.clear();
    auto doc = f.Open(spelling);
    ASSERT_NE(doc, nullptr) << spelling;
    EXPECT_EQ(f.messages.texts, once) << spelling;
    EXPECT_EQ(doc->card.m_call.view(), "DEFAULT") << spelling;
    EXPECT_EQ(doc->GetPathName(), spelling);
  }

  f.messages.texts.clear();
  auto doc = f.Open(other);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(f.messages.texts, once);
  EXPECT_EQ(doc->card.m_callSize, 33);
  EXPECT_EQ(f.settings->DefaultCard.view(), path);
  EXPECT_TRUE(f.profile.writes().empty());
}

TEST(CardDocument, TheDefaultTemplatesWallpaperAndTheOpenedFile) {
  TempDir dir;
  const std::string bmp = dir.Write("back.bmp", MakeBmp({.width = 6, .height = 4, .bitCount = 24}));
  CardFixture f;
  f.SetDefaultCard(dir.Write("default.qsl", "Wallpaper=" + bmp + "\r\n"));

  auto fresh = f.NewDocument();
  EXPECT_TRUE(fresh->m_wallpaperLoaded);
  EXPECT_EQ(fresh->m_wallpaper.GetSize(), std::make_pair(6, 4));

  auto none = f.Open(dir.Write("none.qsl", "Wallpaper=none\r\n"));
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->m_wallpaperLoaded);
  EXPECT_EQ(none->card.m_wallpaperPath.view(), "none");

  // Without a Wallpaper line no wallpaper shows, but the default's path stays and is saved.
  auto silent = f.Open(dir.Write("silent.qsl", "Call=X\r\n"));
  ASSERT_NE(silent, nullptr);
  EXPECT_FALSE(silent->m_wallpaperLoaded);
  EXPECT_EQ(silent->card.m_wallpaperPath.view(), bmp);
  ASSERT_TRUE(silent->SaveDocument(dir.Path("saved.qsl")));
  f.SetDefaultCard("");
  auto reopened = f.Open(dir.Path("saved.qsl"));
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->m_wallpaperLoaded);
  EXPECT_EQ(reopened->m_wallpaper.GetSize(), std::make_pair(6, 4));
  EXPECT_EQ(f.messages.texts, kNoMessages);
}

TEST(CardDocument, TheWallpaperIsLoadedAfterTheLastLine) {
  TempDir dir;
  const std::string bmp = dir.Write("back.bmp", MakeBmp({.width = 3, .height = 2, .bitCount = 8}));
  const std::string junk = dir.Write("junk.bmp", "XX not a bitmap");
  std::filesystem::create_directory(dir.Path("folder"));
  const std::string longPath = dir.Path(std::string(110, 'w') + ".bmp");
  dir.Write(std::filesystem::path(longPath).filename().string(),
            MakeBmp({.width = 1, .height = 1, .bitCount = 24}));
  struct Case {
    const char* name;
    std::string lines;
    bool loaded;
    std::string path;
    std::pair<int, int> size;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"a bitmap", "Wallpaper=" + bmp + "\r\n", true, bmp, {3, 2}, {}},
      {"named before other lines", "Wallpaper=" + bmp + "\r\nCall=X\r\n", true, bmp, {3, 2}, {}},
      {"no such file", "Wallpaper=" + dir.Path("gone.bmp") + "\r\n", false, "none", {0, 0}, {}},
      {"empty value", "Wallpaper=\r\n", false, "none", {0, 0}, {}},
      {"a directory", "Wallpaper=" + dir.Path("folder") + "\r\n", false, "none", {0, 0}, {}},
      {"no bitmap", "Wallpaper=" + junk + "\r\n", true, junk, {0, 0}, {"Invalid bitmap file"}},
      {"path cut by the line length", "Wallpaper=" + longPath + "\r\n", false, "none", {0, 0}, {}},
  };
  for (const Case& c : cases) {
    CardFixture f;
    auto doc = f.NewDocument();
    MemoryReader in(c.lines);
    EXPECT_TRUE(doc->ReadTemplate(in)) << c.name;
    EXPECT_EQ(doc->m_wallpaperLoaded, c.loaded) << c.name;
    EXPECT_EQ(doc->LoadedWallpaper(), c.loaded ? &doc->m_wallpaper : nullptr) << c.name;
    EXPECT_EQ(doc->card.m_wallpaperPath.view(), c.path) << c.name;
    EXPECT_EQ(doc->m_wallpaper.GetSize(), c.size) << c.name;
    EXPECT_EQ(f.messages.texts, c.messages) << c.name;
  }
}

TEST(CardDocument, OpeningSetsThePathAndClearsTheModifiedFlag) {
  TempDir dir;
  CardFixture f;
  f.SetDefaultCard(dir.Write("default.qsl", "Card Color=0xffffff\r\n"));
  struct Case {
    const char* name;
    const char* bytes;
  };
  const Case cases[] = {{"empty file", ""}, {"only **END**", "**END**\r\n"}};
  for (const Case& c : cases) {
    const std::string path = dir.Write("open.qsl", c.bytes);
    auto doc = std::make_unique<CardDocument>(*f.settings, f.messages);
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->OpenDocument(path)) << c.name;
    EXPECT_EQ(doc->GetPathName(), path) << c.name;
    EXPECT_FALSE(doc->IsModified()) << c.name;
    EXPECT_EQ(doc->WriteTemplate(), f.NewDocument()->WriteTemplate()) << c.name;
    EXPECT_EQ(doc->card.m_cardColor, Colour{0xFFFFFFu}) << c.name;
  }
}

TEST(CardDocument, FilesThatCanNotBeReadAreNotOpened) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  for (const std::string& path :
       {dir.Path("missing.qsl"), dir.Path("folder"), std::string("/proc/self/mem")}) {
    CardFixture f;
    auto doc = std::make_unique<CardDocument>(*f.settings, f.messages);
    std::string error;
    EXPECT_FALSE(doc->OpenDocument(path, &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
    EXPECT_EQ(doc->GetPathName(), "") << path;
  }
}

TEST(CardDocument, SavingWritesTheWholeFileAndOnlyThenClearsTheModifiedFlag) {
  TempDir dir;
  CardFixture f;
  auto doc = f.NewDocument();
  doc->card.m_call = "SAVED";
  doc->SetModifiedFlag();
  const std::string path = dir.Path("card.qsl");
  std::string error;
  ASSERT_TRUE(doc->SaveDocument(path, &error)) << error;
  EXPECT_EQ(ReadFileBytes(path), doc->WriteTemplate());
  EXPECT_EQ(doc->GetPathName(), path);
  EXPECT_FALSE(doc->IsModified());

  auto back = f.Open(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->WriteTemplate(), doc->WriteTemplate());

  std::filesystem::create_directory(dir.Path("folder"));
  doc->card.m_call = "CHANGED";
  doc->SetModifiedFlag();
  for (const std::string& target : {dir.Path("folder"), dir.Path("missing/card.qsl")}) {
    error.clear();
    EXPECT_FALSE(doc->SaveDocument(target, &error)) << target;
    EXPECT_FALSE(error.empty()) << target;
    EXPECT_TRUE(doc->IsModified()) << target;
    EXPECT_EQ(doc->GetPathName(), path) << target;
  }
  EXPECT_NE(ReadFileBytes(path).find("Call=SAVED\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder")));
}

}  // namespace
}  // namespace carteo
