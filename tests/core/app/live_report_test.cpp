/*
 * Checks the text reported while QSOs arrive live: the summary of totals, the line for a QSO
 * dropped because the list is full, and ListFullNotice, which decides when the full list is told.
 */
#include "app/live_report.h"

#include <gtest/gtest.h>

#include "model/qso_list.h"

namespace carteo {
namespace {

TEST(LiveReport, TheSummaryCountsWhatCameAndWhatWasNoQso) {
  struct Case {
    const char* name;
    LiveTotals totals;
    int notSaved;
    int notQsos;
    const char* summary;
  };
  // The summary reads the totals in order as taken, already in the list and dropped. "not saved"
  // is added only when its count is not zero. The datagram line appears only when some datagrams
  // were not QSOs, and its noun is singular or plural by count.
  const Case cases[] = {
      {"nothing came",
       {},
       0,
       0,
       "0 QSOs taken, 0 already in the list, 0 dropped as the list was "
       "full.\n"},
      {"one of each",
       {1, 1, 1},
       1,
       1,
       "1 QSO taken, 1 already in the list, 1 dropped as the list was full, 1 not saved.\n"
       "1 datagram was not a QSO.\n"},
      {"a full list and cut datagrams",
       {3, 0, 20},
       0,
       4,
       "3 QSOs taken, 0 already in the list, 20 dropped as the list was full.\n"
       "4 datagrams were not QSOs.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListenSummary(c.totals, c.notSaved, c.notQsos), c.summary) << c.name;
  }
  EXPECT_EQ(NotQsosLine(0), "");
}

TEST(LiveReport, ADroppedQsoIsNamed) {
  QsoRecord r{};
  StoreTexts(r, {"K1ABC", "15-Mar-24", "12:34", "14.074 FT8", " ", "-10"});
  // The line gives the call and the list's capacity of 1000.
  EXPECT_EQ(DroppedQsoLine(r), "QSO from K1ABC dropped: the QSO list is full (1000 QSOs).");
}

// Traced from the calls: a drop is told once. Later drops and empty outcomes stay silent. Only an
// outcome that takes a QSO re-arms the notice. An outcome that both takes and drops counts the
// take first, so its drop is told again.
TEST(LiveReport, AFullListIsToldOnceUntilTheListTakesAQsoAgain) {
  ListFullNotice notice;
  LiveOutcome dropped;
  dropped.dropped = 2;
  LiveOutcome taken;
  taken.taken = 1;
  LiveOutcome takenAndDropped;
  takenAndDropped.taken = 1;
  takenAndDropped.dropped = 1;
  EXPECT_FALSE(notice.Note(taken));
  EXPECT_TRUE(notice.Note(dropped));
  EXPECT_FALSE(notice.Note(dropped));
  EXPECT_FALSE(notice.Note(LiveOutcome{}));
  EXPECT_FALSE(notice.Note(dropped));
  EXPECT_FALSE(notice.Note(taken));
  EXPECT_TRUE(notice.Note(dropped));
  EXPECT_TRUE(notice.Note(takenAndDropped));
}

}  // namespace
}  // namespace carteo
