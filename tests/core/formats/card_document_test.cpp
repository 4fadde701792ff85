#include "formats/card_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/template_reader.h"
#include "support/bmp_builder.h"
#include "support/card_fixture.h"
#include "support/picture_builder.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::CardFixture;
using testing::MakeBmp;
using testing::MakeJpeg;
using testing::MakePng;
using testing::ReadFileBytes;
using testing::Rgba;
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
  // A path as long as the field holds, and one that a line can't carry whole: its first
  // characters name no file.
  const std::string fullName(239 - dir.Path("").size() - 4, 'w');
  const std::string longPath =
      dir.Write(fullName + ".bmp", MakeBmp({.width = 1, .height = 1, .bitCount = 24}));
  const std::string tooLong =
      "Wallpaper=" + std::string(TemplateLineReader::kMaxLineLength - 10, 'x') + longPath;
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
      {"a path of the field's full width",
       "Wallpaper=" + longPath + "\r\n",
       true,
       longPath,
       {1, 1},
       {}},
      {"a path cut by the line length", tooLong + "\r\n", false, "none", {0, 0}, {}},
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

std::string RedPng(int width, int height) {
  return MakePng(width, height, false, [](int, int) { return Rgba{255, 0, 0}; });
}

TEST(CardDocument, AWallpaperMayBeAPngOrAJpeg) {
  TempDir dir;
  const std::string png = dir.Write("back.png", RedPng(7, 5));
  const std::string jpeg = dir.Write("back.jpg", MakeJpeg(8, 6, {0, 0, 255}));
  for (const auto& [path, size] :
       {std::pair{png, std::make_pair(7, 5)}, std::pair{jpeg, std::make_pair(8, 6)}}) {
    CardFixture f;
    auto doc = f.NewDocument();
    const std::string lines = "Wallpaper=" + path + "\r\n";
    MemoryReader in(lines);
    ASSERT_TRUE(doc->ReadTemplate(in)) << path;
    ASSERT_NE(doc->LoadedWallpaper(), nullptr) << path;
    EXPECT_EQ(doc->m_wallpaper.GetSize(), size) << path;
    EXPECT_TRUE(doc->m_wallpaper.HasPixels()) << path;
    EXPECT_EQ(f.messages.texts, kNoMessages) << path;

    auto chosen = f.NewDocument();
    EXPECT_TRUE(chosen->SetWallpaper(path)) << path;
    EXPECT_EQ(chosen->m_wallpaper.GetSize(), size) << path;
  }
}

TEST(CardDocument, AWallpaperFileThatCantBeReadLeavesTheOneTheCardHad) {
  TempDir dir;
  const std::string good = dir.Write("good.png", RedPng(4, 3));
  std::filesystem::create_directory(dir.Path("folder"));
  struct Case {
    const char* name;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"missing", dir.Path("gone.png"), "Picture file not found"},
      {"a folder", dir.Path("folder"), "Unable to read the picture file: Is a directory"},
      {"no picture", dir.Write("notes.png", "just some text"), "Invalid bitmap file"},
      {"a damaged PNG", dir.Write("cut.png", RedPng(40, 40).substr(0, 60)),
       "Damaged or incomplete PNG picture: ..."},
  };
  for (const Case& c : cases) {
    CardFixture f;
    auto doc = f.NewDocument();
    ASSERT_TRUE(doc->SetWallpaper(good)) << c.name;
    const auto generation = doc->m_wallpaper.Generation();
    std::string error;
    EXPECT_FALSE(doc->SetWallpaper(c.path, &error)) << c.name;
    EXPECT_EQ(doc->card.m_wallpaperPath.view(), good) << c.name;
    EXPECT_EQ(doc->LoadedWallpaper(), &doc->m_wallpaper) << c.name;
    EXPECT_EQ(doc->m_wallpaper.GetSize(), std::make_pair(4, 3)) << c.name;
    EXPECT_EQ(doc->m_wallpaper.Generation(), generation) << c.name;
    if (c.message.ends_with("...")) {
      EXPECT_TRUE(error.starts_with(c.message.substr(0, c.message.size() - 3))) << c.name << error;
    } else {
      EXPECT_EQ(error, c.message) << c.name;
    }
    // The document says nothing itself: the command that asked tells the user.
    EXPECT_EQ(f.messages.texts, kNoMessages) << c.name;
  }
}

TEST(CardDocument, ATemplatesPicturesAreLoadedAndTheMissingOnesNamed) {
  TempDir dir;
  const std::string logo = dir.Write("logo.png", RedPng(6, 2));
  const std::string photo = dir.Write("photo.jpg", MakeJpeg(5, 4, {9, 9, 9}));
  const std::string gone = dir.Path("gone.png");
  const std::string broken = dir.Write("broken.jpg", MakeJpeg(5, 4, {9, 9, 9}).substr(0, 40));
  CardFixture f;
  auto doc = f.Open(dir.Write("card.qsl", "Picture 1=" + logo + "\r\nPicture 1 Pos=10 300\r\n" +
                                              "Picture 2=" + gone + "\r\nPicture 3=" + photo +
                                              "\r\nPicture 4=" + broken + "\r\n"));
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->LoadedPicture(0), nullptr);
  EXPECT_EQ(doc->LoadedPicture(0)->GetSize(), std::make_pair(6, 2));
  EXPECT_EQ(doc->card.m_pictures[0].pos, (CardPos{10, 300}));
  EXPECT_EQ(doc->LoadedPicture(1), nullptr);
  ASSERT_NE(doc->LoadedPicture(2), nullptr);
  EXPECT_EQ(doc->LoadedPicture(2)->GetSize(), std::make_pair(5, 4));
  EXPECT_EQ(doc->LoadedPicture(3), nullptr);
  EXPECT_EQ(doc->MissingPictureFiles(), (std::vector<std::string>{gone, broken}));
  EXPECT_EQ(doc->PictureProblem(1), "Picture file not found");
  EXPECT_TRUE(doc->MissingPicturesNote().starts_with("Picture file not found: " + gone +
                                                     "; Picture file can't be shown: " + broken +
                                                     " (Damaged or incomplete JPEG picture: "))
      << doc->MissingPicturesNote();
  // Missing pictures are the window's to show; reading the template says nothing.
  EXPECT_EQ(f.messages.texts, kNoMessages);
  for (int slot : {-1, kPictureSlots}) EXPECT_EQ(doc->LoadedPicture(slot), nullptr) << slot;
}

TEST(CardDocument, APictureSlotReadsItsFileOnceAndAMissingOneAgain) {
  TempDir dir;
  CardFixture f;
  auto doc = f.NewDocument();
  EXPECT_EQ(doc->MissingPictureFiles(), std::vector<std::string>{});
  EXPECT_EQ(doc->MissingPicturesNote(), "");

  const std::string path = dir.Path("logo.png");
  PictureElement picture{};
  picture.path = path;
  picture.pos = {20, 330};
  picture.size = {100, 50};
  doc->SetPicture(1, picture);
  EXPECT_EQ(doc->LoadedPicture(1), nullptr);
  EXPECT_EQ(doc->MissingPictureFiles(), std::vector<std::string>{path});

  // Put in place since, the file is read the next time the slot is set.
  dir.Write("logo.png", RedPng(3, 3));
  doc->SetPicture(1, picture);
  ASSERT_NE(doc->LoadedPicture(1), nullptr);
  const auto generation = doc->LoadedPicture(1)->Generation();
  picture.pos = {40, 300};
  doc->SetPicture(1, picture);
  EXPECT_EQ(doc->LoadedPicture(1)->Generation(), generation);
  EXPECT_EQ(doc->card.m_pictures[1].pos, (CardPos{40, 300}));

  // A path changed behind the document's back shows nothing until the pictures are loaded.
  doc->card.m_pictures[1].path = dir.Write("other.png", RedPng(2, 2));
  EXPECT_EQ(doc->LoadedPicture(1), nullptr);
  doc->LoadPictures();
  ASSERT_NE(doc->LoadedPicture(1), nullptr);
  EXPECT_EQ(doc->LoadedPicture(1)->GetSize(), std::make_pair(2, 2));

  picture.path = "";
  doc->SetPicture(1, picture);
  EXPECT_EQ(doc->LoadedPicture(1), nullptr);
  EXPECT_EQ(doc->MissingPictureFiles(), std::vector<std::string>{});
}

// Paths in a deep folder (a Windows profile, a long TMPDIR) as long as their fields hold are saved
// whole and read back whole, so the card reopens with its wallpaper and its pictures.
TEST(CardDocument, ACardWhosePicturesSitInADeepFolderReopensWithThem) {
  TempDir dir;
  const std::string folder(120, 'd');
  std::filesystem::create_directory(dir.Path(folder));
  const auto fullWidth = [&](char c, std::string_view extension) {
    const std::size_t name = 239 - dir.Path(folder).size() - 1 - extension.size();
    return folder + "/" + std::string(name, c) + std::string(extension);
  };
  const std::string wallpaper =
      dir.Write(fullWidth('w', ".bmp"), MakeBmp({.width = 3, .height = 2, .bitCount = 24}));
  const std::string logo = dir.Write(fullWidth('p', ".png"), RedPng(6, 2));
  ASSERT_EQ(wallpaper.size(), 239u);
  ASSERT_EQ(logo.size(), 239u);

  CardFixture f;
  auto doc = f.NewDocument();
  doc->card.m_wallpaperPath = wallpaper;
  doc->card.m_pictures[0].path = logo;
  const std::string path = dir.Path("card.qsl");
  std::string error;
  ASSERT_TRUE(doc->SaveDocument(path, &error)) << error;

  auto back = f.Open(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->card.m_wallpaperPath.view(), wallpaper);
  ASSERT_NE(back->LoadedWallpaper(), nullptr);
  EXPECT_EQ(back->m_wallpaper.GetSize(), std::make_pair(3, 2));
  EXPECT_EQ(back->card.m_pictures[0].path.view(), logo);
  ASSERT_NE(back->LoadedPicture(0), nullptr);
  EXPECT_EQ(back->LoadedPicture(0)->GetSize(), std::make_pair(6, 2));
  EXPECT_EQ(back->WriteTemplate(), doc->WriteTemplate());
  EXPECT_EQ(f.messages.texts, kNoMessages);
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
