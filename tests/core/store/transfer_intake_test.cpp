/*
 * Tests the intake of QSOs sent by another program as a copy-data message. OnCopyData cuts the
 * block into fixed records of 160 bytes, turns each into a QSO and appends them through the store,
 * which saves the list and its cache file. The fixture ties a store to the QSO list of an
 * application state and counts the changes the store announces. Send passes a block with an
 * identifier and collects the save result.
 */
#include "store/transfer_intake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "formats/qso_transfer.h"
#include "support/numbered.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"
#include "support/transfer_record.h"

namespace carteo {
namespace {

namespace fs = std::filesystem;
using test::TransferRecord;

class TransferTest : public ::testing::Test {
 protected:
  // Counts every change the store announces, so a test can check that a message gives exactly one.
  void SetUp() override {
    store_.AddChangeListener([this] { ++changes_; });
  }

  // saved_ is passed so the test can see whether the store wrote the message's QSOs.
  std::int32_t Send(std::uint32_t id, const std::string& block) {
    return OnCopyData(store_, app_.settings, id, block.data(), block.size(), &saved_);
  }
  std::string CacheBytes() const { return testing::ReadFileBytes(cache_); }
  // Appends n QSOs through the store, so they are saved like any other change.
  void AppendCalls(int n) {
    store_.Change([n](QsoList& list) {
      for (int i = 0; i < n; ++i)
        list.Append({testing::Numbered("OLD", i), "d", "t", "f", "p", "r"});
    });
  }
  std::string CallAt(int i) const { return std::string(TextOf(app_.qsos.At(i)->call)); }

  testing::TempDir dir_;
  std::string cache_ = dir_.Path(kCacheFileName);
  // profile_ is declared before app_, which is built on it, and app_ before the store over its
  // list.
  MemoryProfile profile_;
  testing::StateParts app_{profile_};
  QsoStore store_{app_.qsos, cache_};
  StoreResult saved_;
  int changes_ = 0;
};

TEST_F(TransferTest, WholeRecordsAreAppendedInBlockOrderAndSaved) {
  const std::string block =
      TransferRecord("W1AW") + TransferRecord("K1ABC") + TransferRecord("9A1A");
  // Each record takes 160 bytes, so three records make 480.
  ASSERT_EQ(block.size(), 480u);
  EXPECT_EQ(Send(kQsoTransferId, block), 0);
  ASSERT_EQ(app_.qsos.Count(), 3);
  EXPECT_EQ(CallAt(0), "W1AW");
  EXPECT_EQ(CallAt(1), "K1ABC");
  EXPECT_EQ(CallAt(2), "9A1A");
  const QsoRecord& r = *app_.qsos.At(0);
  EXPECT_EQ(TextOf(r.date), "15-Mar-02");
  EXPECT_EQ(TextOf(r.time), "12:34");
  // Frequency and mode arrive in separate slots and are joined with " / ".
  EXPECT_EQ(TextOf(r.freqMode), "14025.5 / CW");
  EXPECT_EQ(TextOf(r.power), "100");
  EXPECT_EQ(TextOf(r.report), "599");
  // One change is announced, and the cache file holds the list.
  EXPECT_TRUE(saved_.ok);
  EXPECT_EQ(changes_, 1);
  // The cache file holds exactly the encoding of the list.
  EXPECT_EQ(CacheBytes(), EncodeQsoCache(app_.qsos));
}

TEST_F(TransferTest, AnIncompleteLastRecordIsIgnored) {
  std::string block = TransferRecord("W1AW") + TransferRecord("K1ABC") + TransferRecord("9A1A");
  // At 479 bytes the third record is one byte short, so only two are taken.
  block.resize(479);
  EXPECT_EQ(Send(kQsoTransferId, block), 0);
  ASSERT_EQ(app_.qsos.Count(), 2);
  EXPECT_EQ(CallAt(1), "K1ABC");
}

TEST_F(TransferTest, RecordsBeyondAFullListAreDroppedSilently) {
  // 998 QSOs leave room for two more in a list of 1000: N1 and N2 fit, N3 to N5 are dropped, and
  // the call still returns 0.
  AppendCalls(998);
  std::string block;
  for (const char* call : {"N1", "N2", "N3", "N4", "N5"}) block += TransferRecord(call);
  EXPECT_EQ(Send(kQsoTransferId, block), 0);
  ASSERT_EQ(app_.qsos.Count(), 1000);
  EXPECT_EQ(CallAt(998), "N1");
  EXPECT_EQ(CallAt(999), "N2");
  // The cache file is 4 bytes plus 120 for each of the 1000 QSOs.
  EXPECT_EQ(CacheBytes().size(), 4u + 120u * 1000u);
}

TEST_F(TransferTest, ACacheFileOfAnEarlierRunComesFirst) {
  QsoList earlier;
  earlier.Append({"OLD0", "d", "t", "f", "p", "r"});
  earlier.Append({"OLD1", "d", "t", "f", "p", "r"});
  ASSERT_TRUE(SaveQsoCache(earlier, cache_));
  // The earlier run's QSOs are read from the file before the new one is appended.
  Send(kQsoTransferId, TransferRecord("W1AW"));
  ASSERT_EQ(app_.qsos.Count(), 3);
  EXPECT_EQ(CallAt(0), "OLD0");
  EXPECT_EQ(CallAt(1), "OLD1");
  EXPECT_EQ(CallAt(2), "W1AW");
  EXPECT_EQ(CacheBytes(), EncodeQsoCache(app_.qsos));
}

TEST_F(TransferTest, AMessageWithoutQsosStillLoadsAndRewritesTheCache) {
  AppendCalls(2);
  // Extra bytes after the two records show whether the file was written again.
  ASSERT_TRUE(WriteFileAtomically(cache_, EncodeQsoCache(app_.qsos) + "junk"));
  const std::string expected = EncodeQsoCache(app_.qsos);
  struct Case {
    const char* name;
    std::uint32_t id;
    bool nullBlock;
  } cases[] = {
      {"identifier 201", 201, false}, {"identifier 0", 0, false}, {"null block", 200, true}};
  // A wrong identifier or a null block adds nothing, but the message is still handled.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is emptied each round, so a count of 2 can come only from reading the cache file
    // again, and the junk disappearing shows the file was rewritten.
    app_.qsos.Reset();
    ASSERT_TRUE(WriteFileAtomically(cache_, expected + "junk"));
    const std::string block = TransferRecord("W1AW");
    EXPECT_EQ(
        OnCopyData(store_, app_.settings, c.id, c.nullBlock ? nullptr : block.data(), block.size()),
        0);
    EXPECT_EQ(app_.qsos.Count(), 2);
    EXPECT_EQ(CacheBytes(), expected);
  }
}

TEST_F(TransferTest, TheSettingChoosesTheReportSlot) {
  const struct {
    std::int32_t isOldLogWIn;
    const char* report;
  } cases[] = {{0, "599"}, {1, "579"}, {7, "579"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("IsOldLogWIn " + std::to_string(c.isOldLogWIn));
    store_.Change([](QsoList& list) { list.Clear(); });
    // A setting of 0 takes the report from the eighth slot, and any other value, such as 7, takes
    // the seventh.
    app_.settings.IsOldLogWIn = c.isOldLogWIn;
    // The record's last two slots carry 579 and 599.
    Send(kQsoTransferId, TransferRecord({"W1AW", "", "", "", "", "", "579", "599"}));
    ASSERT_EQ(app_.qsos.Count(), 1);
    EXPECT_EQ(TextOf(app_.qsos.At(0)->report), c.report);
  }
}

// The separator shrinks from " / " to "/" and then goes, as the lengths in each case show.
TEST(ComposeFreqModeTest, FitsTheNineteenCharacterField) {
  const struct {
    const char* frequency;
    const char* mode;
    const char* expected;
  } cases[] = {
      {"14025.5", "CW", "14025.5 / CW"},
      {"1296.12345", "RTTY45", "1296.12345 / RTTY45"},         // 19 with the blanks
      {"1296.123456", "RTTY45", "1296.123456/RTTY45"},         // 20 with the blanks
      {"1296.1234567", "RTTY45", "1296.1234567/RTTY45"},       // 21 with the blanks
      {"144.3000000000", "PSK31BPSK", "144.3000000000PSK31"},  // 26: no separator, cut
      {"1234567890123456789", "SSB", "123456789012345SSB"},    // frequency cut to 15
      {"", "", " / "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeFreqMode(c.frequency, c.mode), c.expected) << c.frequency << " and " << c.mode;
  }
}

TEST_F(TransferTest, ASlotWithoutNulIsCutAndDoesNotSpillIntoTheNext) {
  // The 20-character call fills its slot with no NUL: it is cut to 19, and the date is still read
  // from its own slot.
  Send(kQsoTransferId,
       TransferRecord({"ABCDEFGHIJKLMNOPQRST", "15-Mar-02", "", "", "", " ", "", "599"}));
  ASSERT_EQ(app_.qsos.Count(), 1);
  const QsoRecord& r = *app_.qsos.At(0);
  EXPECT_EQ(TextOf(r.call), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(TextOf(r.date), "15-Mar-02");
  EXPECT_EQ(TextOf(r.time), "");
  EXPECT_EQ(TextOf(r.power), " ");
  EXPECT_EQ(TextOf(r.freqMode), " / ");
}

TEST_F(TransferTest, AMessageThatCantBeSavedIsReportedAndTakesNothing) {
  const std::string unwritable = dir_.Path("missing/CarteoSavedQSOCache.bin");
  auto list = std::make_unique<QsoList>();
  // The store's folder doesn't exist, so it can't write its database there.
  QsoStore store(*list, unwritable);
  const std::string block = TransferRecord("W1AW");
  StoreResult saved;
  EXPECT_EQ(OnCopyData(store, app_.settings, kQsoTransferId, block.data(), block.size(), &saved),
            0);
  EXPECT_FALSE(saved.ok);
  // The error names the database file and the list stays empty, while OnCopyData still returns 0.
  EXPECT_NE(saved.error.find("CarteoQSOs.sqlite"), std::string::npos) << saved.error;
  EXPECT_EQ(list->Count(), 0);
}

}  // namespace
}  // namespace carteo
