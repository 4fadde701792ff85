#include "formats/qso_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/fixed_text.h"
#include "support/numbered.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::Numbered;
using testing::ReadFileBytes;
using testing::TempDir;

std::unique_ptr<QsoList> EmptyList() {
  auto list = std::make_unique<QsoList>();
  list->Reset();
  return list;
}

std::string CountBytes(std::int32_t n) {
  const auto u = static_cast<std::uint32_t>(n);
  std::string out;
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
  return out;
}

// A record as the file holds it, with `call` as its call sign.
std::string RecordBytes(std::string_view call) {
  QsoRecord r{};
  StoreTexts(r, QsoTexts{call, "15-Mar-02", "12:34", "14.025 CW", " ", "599"});
  std::string out;
  for (const char* f : {r.call, r.date, r.time, r.freqMode, r.power, r.report}) {
    out.append(f, QsoRecord::kFieldSize);
  }
  return out;
}

std::string Records(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += RecordBytes(Numbered("C", i));
  return out;
}

TEST(QsoCache, SavesTheCountLittleEndianThenTheRecords) {
  TempDir dir;
  auto list = EmptyList();
  const std::string path = dir.Path("CarteoSavedQSOCache.bin");
  ASSERT_TRUE(SaveQsoCache(*list, path));
  EXPECT_EQ(ReadFileBytes(path), std::string(4, '\0'));

  for (const char* call : {"C0", "C1", "C2"}) {
    ASSERT_TRUE(list->Append(QsoTexts{call, "15-Mar-02", "12:34", "14.025 CW", " ", "599"}));
  }
  ASSERT_TRUE(SaveQsoCache(*list, path));
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes.size(), 364u);
  EXPECT_EQ(bytes, std::string("\x03\0\0\0", 4) + Records(3));
}

TEST(QsoCache, LoadsBackWhatWasSavedOnlyIntoAnEmptyList) {
  TempDir dir;
  const std::string path = dir.Path("cache.bin");
  dir.Write("cache.bin", CountBytes(2) + Records(2));

  auto busy = EmptyList();
  ASSERT_TRUE(busy->Append(QsoTexts{"MINE", "", "", "", "", ""}));
  LoadQsoCacheIfEmpty(*busy, path);
  EXPECT_EQ(busy->Count(), 1);
  EXPECT_EQ(TextOf(busy->At(0)->call), "MINE");

  auto list = EmptyList();
  LoadQsoCacheIfEmpty(*list, path);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(TextOf(list->At(1)->call), "C1");
  EXPECT_EQ(TextOf(list->At(1)->power), " ");
  EXPECT_EQ(EncodeQsoCache(*list), ReadFileBytes(path));
}

TEST(QsoCache, ReadingTheCacheRemovesWhatACutOffSaveLeftBehind) {
  TempDir dir;
  const std::string path = dir.Path("cache.bin");
  dir.Write("cache.bin", CountBytes(1) + Records(1));
  const std::string stale = dir.Write("cache.bin.tmp1a2b3c4d", CountBytes(2) + Records(1));
  std::filesystem::last_write_time(
      stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  auto list = EmptyList();
  LoadQsoCacheIfEmpty(*list, path);
  EXPECT_EQ(list->Count(), 1);
  EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(QsoCache, BadFilesNeverGiveMoreThanTheRecordsPresentOrMoreThanAThousand) {
  struct Case {
    const char* name;
    std::string bytes;
    int count;
  };
  const Case cases[] = {
      {"empty file", "", 0},
      {"shorter than the count field", std::string("\x02\0", 2), 0},
      {"count 0 with records after it", CountBytes(0) + Records(2), 0},
      {"negative count", CountBytes(-1) + Records(2), 0},
      {"most negative count", CountBytes(INT32_MIN) + Records(1), 0},
      {"count beyond the records present", CountBytes(5) + Records(2), 2},
      {"last record cut off", CountBytes(3) + Records(2) + RecordBytes("CUT").substr(0, 60), 2},
      {"count above 1000", CountBytes(1001) + Records(1001), 1000},
      {"huge count, few records", CountBytes(INT32_MAX) + Records(3), 3},
      {"count below the records present", CountBytes(1) + Records(3), 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.Write("cache.bin", c.bytes);
    auto list = EmptyList();
    LoadQsoCacheIfEmpty(*list, path);
    EXPECT_EQ(list->Count(), c.count) << c.name;
    for (int i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(TextOf(list->At(i)->call), Numbered("C", i)) << c.name;
    }
  }
}

TEST(QsoCache, FieldsWithoutTheirNulAreCutToNineteenCharacters) {
  TempDir dir;
  const std::string path = dir.Write("cache.bin", CountBytes(1) + std::string(120, 'Q'));
  auto list = EmptyList();
  LoadQsoCacheIfEmpty(*list, path);
  ASSERT_EQ(list->Count(), 1);
  const QsoRecord& r = *list->At(0);
  for (const auto* f : {&r.call, &r.date, &r.time, &r.freqMode, &r.power, &r.report}) {
    EXPECT_EQ(TextOf(*f), std::string(19, 'Q'));
    EXPECT_EQ((*f)[19], '\0');
  }
}

TEST(QsoCache, AMissingFileOrADirectoryLeavesTheListEmpty) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("cache.bin"));
  for (const std::string& path : {dir.Path("missing.bin"), dir.Path("cache.bin")}) {
    auto list = EmptyList();
    LoadQsoCacheIfEmpty(*list, path);
    EXPECT_EQ(list->Count(), 0) << path;
  }
}

TEST(QsoCache, AFailedSaveKeepsWhatWasThere) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("cache.bin"));
  dir.Write("cache.bin/keep", "x");
  auto list = EmptyList();
  ASSERT_TRUE(list->Append(QsoTexts{"W1AW", "", "", "", "", ""}));
  std::string error;
  EXPECT_FALSE(SaveQsoCache(*list, dir.Path("cache.bin"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(dir.Path("cache.bin/keep")), "x");
  // Nothing but the directory is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(QsoCache, ACountOutsideTheListNeverReachesTheFile) {
  auto list = EmptyList();
  list->count = -3;
  EXPECT_EQ(EncodeQsoCache(*list), CountBytes(0));
  list->count = 5000;
  EXPECT_EQ(EncodeQsoCache(*list).size(), 4u + 120u * 1000u);
}

TEST(QsoCache, DeleteSaysWhetherAFileWasDeleted) {
  TempDir dir;
  const std::string path = dir.Write("cache.bin", CountBytes(0));
  EXPECT_TRUE(DeleteQsoCache(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(DeleteQsoCache(path));
  std::filesystem::create_directory(path);
  EXPECT_FALSE(DeleteQsoCache(path));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace carteo
