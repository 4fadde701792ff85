/*
 * Checks RunImport, which walks one import through an ImportPort. The steps are an options dialog
 * where the format has one, a file chooser started in the format's remembered folder, opening the
 * file, remembering its folder and saving settings, and reading QSOs into the QsoStore with
 * progress texts. Closing lines then report skipped or filtered records. ScriptedPort returns
 * scripted answers and logs every call as a string, and its reader logs "closed" when destroyed,
 * so tests can assert the exact order of steps. The fixture ties together a memory profile, the
 * app state with the QSO list and settings, and a store whose cache file lies in a temporary
 * folder.
 */
#include "dialogs/import_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/memory_profile.h"
#include "model/settings.h"
#include "support/import_test_support.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::Records;

// The dialog side, scripted: what the user picks, and a log of everything the flow does.
class ScriptedPort : public ImportPort {
 public:
  std::optional<ImportOptions> optionsResult;  // nothing: the values passed in come back
  std::optional<ChosenFile> choice;
  std::map<std::string, std::string> files;  // path -> contents; other paths can't be opened
  // Every port call appends one entry here, in call order; the assertions compare whole sequences
  // of it.
  std::vector<std::string> events;
  std::vector<FileRequest> requests;
  std::vector<std::string> requestedDirectories;
  // What IncludePrinted reports, deciding whether QSOs already printed are imported again.
  bool includePrinted = false;
  // Set by the fixture, so SaveSettings writes through the app's settings.
  testing::StateParts* app = nullptr;

  ImportOptions RunOptionsDialog(const ImportOptions& initial) override {
    events.push_back("options");
    // Every options dialog must open with these values; a test fails if RunImport hands in
    // anything else.
    EXPECT_EQ(initial.m_sentChoice, 'N');
    EXPECT_EQ(initial.m_year, 2000);
    EXPECT_EQ(initial.m_rangeTo, 1000);
    // Without a scripted result, the dialog answers with what it was given.
    return optionsResult.value_or(initial);
  }
  std::optional<ChosenFile> ChooseFile(const FileRequest& request) override {
    events.push_back("choose");
    requests.push_back(request);
    requestedDirectories.emplace_back(request.initialDirectory);
    // An empty choice stands for a cancelled file dialog, which RunImport reports as kCancelled.
    return choice;
  }
  std::unique_ptr<ByteReader> OpenFile(const ChosenFile& file) override {
    events.push_back("open");
    const auto it = files.find(file.path);
    // A path not in files can't be opened; returning null makes RunImport end with kNotOpened.
    if (it == files.end()) return nullptr;
    // The reader logs "closed" when RunImport releases it, which places the close among the other
    // events.
    return std::make_unique<LoggedReader>(it->second, events);
  }
  void SaveSettings() override {
    events.push_back("save");
    // Writes the settings to the app's profile, so profile.Find sees the saved folder.
    app->settings.SaveSettings();
  }
  bool IncludePrinted() const override { return includePrinted; }
  void SetText(std::string_view text) override { events.push_back("count: " + std::string(text)); }
  void AddLine(std::string_view text) override { events.push_back("line: " + std::string(text)); }
  void Show(std::string_view text) override { events.push_back("message: " + std::string(text)); }

 private:
  // Notes when the file is closed.
  class LoggedReader : public MemoryReader {
   public:
    LoggedReader(std::string_view data, std::vector<std::string>& events)
        : MemoryReader(data), events_(events) {}
    ~LoggedReader() override { events_.push_back("closed"); }

   private:
    std::vector<std::string>& events_;
  };
};

class ImportFlowTest : public ::testing::Test {
 protected:
  // The state is built on the memory profile, and the port gets a pointer to it before any test
  // runs an import.
  ImportFlowTest() : app(profile) { port.app = &app; }

  // Scripts the file the chooser returns and gives it the contents OpenFile will serve.
  void Choose(const std::string& path, const std::string& title, const std::string& contents) {
    port.choice = ChosenFile{path, title};
    port.files[path] = contents;
  }
  // The list as held before an import; the store's view shows it.
  void Hold(std::initializer_list<QsoTexts> qsos) {
    // Replaces the whole list through the store and asserts that the change was taken.
    ASSERT_TRUE(store
                    .Change([&](QsoList& list) {
                      list.Clear();
                      for (const QsoTexts& q : qsos) list.Append(q);
                    })
                    .ok);
  }

  MemoryProfile profile;
  testing::StateParts app;
  ScriptedPort port;
  testing::TempDir dir;
  // Declared last because it needs app.qsos and dir, and members are initialised in declaration
  // order; its cache file lies inside the temporary folder.
  QsoStore store{app.qsos, dir.Path(kCacheFileName)};
};

// The header line of a YPLog label file: seven quoted column names.
constexpr const char* kYPLogHeader = R"("CALL","Name","Date","Time","Freq","Mode","RST")";

TEST_F(ImportFlowTest, CancelledFileChoiceChangesNothing) {
  // A remembered folder that must survive the cancel and be where the chooser starts.
  app.settings.DirectoryADI = "/logs/old";
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCancelled);
  // Only the options and file dialogs ran; nothing was opened, saved or added.
  EXPECT_EQ(port.events, (std::vector<std::string>{"options", "choose"}));
  EXPECT_EQ(port.requestedDirectories, std::vector<std::string>{"/logs/old"});
  EXPECT_EQ(app.settings.DirectoryADI.view(), "/logs/old");
  EXPECT_TRUE(profile.writes().empty());
  EXPECT_EQ(app.qsos.Count(), 0);
}

TEST_F(ImportFlowTest, FileThatCantBeOpenedEndsSilentlyShowingThePath) {
  port.choice = ChosenFile{"/logs/2002/missing.adi", "missing.adi"};
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kNotOpened);
  // The chosen path is shown as progress text before the open is tried. A failed open ends the run
  // with no message and no remembered folder, which stays empty.
  EXPECT_EQ(port.events, (std::vector<std::string>{"options", "choose",
                                                   "count: /logs/2002/missing.adi", "open"}));
  EXPECT_EQ(app.settings.DirectoryADI.view(), "");
}

TEST_F(ImportFlowTest, AdifRemembersTheFolderRightAfterOpeningAndSkipsADouble) {
  // Two ADIF records with the same call, K1.
  Choose("/logs/2002/day.adi", "day.adi", "<EOH><CALL:2>K1<EOR><CALL:2>K1<EOR>");
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCompleted);
  // The folder is saved right after opening, before any record is read. The second K1 leaves the
  // count at 1, and the skipped line follows "closed", after the reader is released.
  EXPECT_EQ(port.events, (std::vector<std::string>{
                             "options", "choose", "count: /logs/2002/day.adi", "open", "save",
                             "count: 1 QSOs in memory.", "count: 1 QSOs in memory.", "closed",
                             "line: 1 QSOs already in the list were skipped."}));
  EXPECT_EQ(app.settings.DirectoryADI.view(), "/logs/2002");
  const auto* saved = profile.Find("Settings", "DirectoryADI");
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::get<std::string>(*saved), "/logs/2002");
  EXPECT_EQ(app.qsos.Count(), 1);

  // The next ADIF file dialog starts there.
  port.events.clear();
  // A second run of the same file adds nothing, but the chooser now starts in the remembered
  // folder.
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCompleted);
  EXPECT_EQ(port.requestedDirectories.back(), "/logs/2002");
}

TEST_F(ImportFlowTest, FileDialogRequestsPerFormat) {
  struct Case {
    ImportFormat format;
    const char* filterList;
    const char* extension;
  };
  // YPLog and TR labels share the text and CSV filter list, and each format has its own default
  // extension.
  const Case cases[] = {
      {ImportFormat::kAdif,
       "ADIF Files (*.adi,*.adif,*.adf)|*.adi;*.adif;*.adf|All Files (*.*)|*.*||", "adi"},
      {ImportFormat::kYPLogLabel,
       "Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv|All files (*.*)|*.*||", "txt"},
      {ImportFormat::kTRLabel,
       "Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv|All files (*.*)|*.*||", "txt"},
      {ImportFormat::kLogEqf, "Log-EQF Log Files (*.log)|*.log|All Files (*.*)|*.*||", "log"},
  };
  // port.choice is never set here, so each run ends after the file dialog and only its request is
  // checked.
  for (const Case& c : cases) {
    port.requests.clear();
    RunImport(c.format, app.settings, store, port);
    ASSERT_EQ(port.requests.size(), 1u);
    EXPECT_EQ(port.requests[0].filterList, c.filterList);
    EXPECT_EQ(port.requests[0].defaultExtension, c.extension);
  }
}

TEST_F(ImportFlowTest, EachFormatRemembersItsOwnFolder) {
  struct Case {
    ImportFormat format;
    FixedText<256> Settings::*directory;
    const char* key;
  };
  const Case cases[] = {
      {ImportFormat::kAdif, &Settings::DirectoryADI, "DirectoryADI"},
      {ImportFormat::kYPLogLabel, &Settings::DirectoryYPLog, "DirectoryYPLog"},
      {ImportFormat::kTRLabel, &Settings::DirectoryTR, "DirectoryTR"},
      {ImportFormat::kLogEqf, &Settings::DirectoryEQF, "DirectoryEQF"},
  };
  for (const Case& c : cases) {
    // A folder named after the key, so each format's saved value can be told apart.
    const std::string folder = std::string("/in/") + c.key;
    // The same YPLog header file serves every format, and the test expects each one to remember
    // its folder under its own key.
    Choose(folder + "/f.txt", "f.txt", std::string(kYPLogHeader) + "\n");
    RunImport(c.format, app.settings, store, port);
    EXPECT_EQ((app.settings.*c.directory).view(), folder) << c.key;
    const auto* saved = profile.Find("Settings", c.key);
    ASSERT_TRUE(saved) << c.key;
    EXPECT_EQ(std::get<std::string>(*saved), folder) << c.key;
  }
}

TEST_F(ImportFlowTest, InvalidAdifHasAlreadyChangedTheFolderAndSkipsTheCheck) {
  // Two equal QSOs are held, which the trailing-duplicate check would reduce to one.
  Hold({{"K1", "", "", "", "", ""}, {"K1", "", "", "", "", ""}});
  Choose("/logs/bad.adi", "bad.adi", "not an ADIF file");
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kFailed);
  // The ADIF folder was remembered on opening, before the file was found invalid.
  EXPECT_EQ(app.settings.DirectoryADI.view(), "/logs");
  EXPECT_EQ(port.events.back(), "closed");
  // The message is shown before the reader closes. No line or check follows it, so both held QSOs
  // remain.
  EXPECT_EQ(port.events[port.events.size() - 2], "message: Invalid ADIF file (1)");
  EXPECT_EQ(app.qsos.Count(), 2) << "no trailing-duplicate check after a message";
}

TEST_F(ImportFlowTest, AFailureAfterRecordsShowsItsMessageAfterTheirCountLines) {
  // The third record's CALL claims 9 characters where only one follows, so reading fails after two
  // good records.
  Choose("/logs/cut.adi", "cut.adi", "<EOH><CALL:1>A<EOR><CALL:1>B<EOR><CALL:9>C");
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kFailed);
  // Each stored record gets its count line; the failure message comes after them and before the
  // close.
  EXPECT_EQ(port.events,
            (std::vector<std::string>{"options", "choose", "count: /logs/cut.adi", "open", "save",
                                      "count: 1 QSOs in memory.", "count: 2 QSOs in memory.",
                                      "message: Bad or corrupted ADI file (2)", "closed"}));
  EXPECT_EQ(app.qsos.Count(), 2) << "the records before the failure stay";
}

TEST_F(ImportFlowTest, RefusedYPLogFileLeavesTheFolder) {
  app.settings.DirectoryYPLog = "/before";
  // A header with only CALL and Name is not a YPLog label header.
  Choose("/logs/labels.txt", "labels.txt", "CALL,Name\n");
  EXPECT_EQ(RunImport(ImportFormat::kYPLogLabel, app.settings, store, port),
            ImportOutcome::kFailed);
  EXPECT_EQ(app.settings.DirectoryYPLog.view(), "/before");
  // YPLog shows no options dialog. Unlike an invalid ADIF file, this file is refused before its
  // folder is remembered or any setting is saved.
  EXPECT_EQ(port.events,
            (std::vector<std::string>{"choose", "count: /logs/labels.txt", "open",
                                      "message: File is not a YPLog label file.", "closed"}));
  EXPECT_TRUE(profile.writes().empty());
}

TEST_F(ImportFlowTest, YPLogFileWithAFinalLineFeedGrowsByItsLinesAndSkipsNothing) {
  // A header and three QSO lines, the last without a line feed; the loop then adds either a final
  // line feed or nothing.
  const std::string lines = std::string(kYPLogHeader) +
                            "\n\"A1\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
                            "\"B2\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
                            "\"C3\",\"\",\"\",\"\",\"\",\"\",\"\"";
  for (const char* end : {"\n", ""}) {
    Hold({});
    port.events.clear();
    Choose("/y/l.txt", "l.txt", lines + end);
    EXPECT_EQ(RunImport(ImportFormat::kYPLogLabel, app.settings, store, port),
              ImportOutcome::kCompleted);
    EXPECT_EQ(app.qsos.Count(), 3) << "end \"" << end << "\"";
    // The last line, handed over twice, is the same QSO, not a double.
    EXPECT_EQ(port.events.back(), "closed") << "end \"" << end << "\"";
    // With both endings, the trailing-duplicate check's count comes last, padded and worded for a
    // file, and shows 3.
    EXPECT_EQ(port.events[port.events.size() - 2], "count:   3 QSOs in file.");
  }
}

TEST_F(ImportFlowTest, TRHasNoTrailingDuplicateCheck) {
  // Two equal records held before the import: the trailing-duplicate check of the other formats
  // would take the last, the TR import leaves them.
  const std::string label = " To: K1\nx\n Confirming 20CW QSO at 1\n on d Your RST was 5\n";
  for (ImportFormat format : {ImportFormat::kTRLabel, ImportFormat::kLogEqf}) {
    Hold({{"A", "", "", "", "", ""}, {"A", "", "", "", "", ""}});
    // A file with no label completes without adding anything: TR keeps both held As, while
    // Log-EQF's trailing check drops one.
    Choose("/t/l.txt", "l.txt", "no label, no mark\n");
    EXPECT_EQ(RunImport(format, app.settings, store, port), ImportOutcome::kCompleted);
    EXPECT_EQ(app.qsos.Count(), format == ImportFormat::kTRLabel ? 2 : 1);
  }
  Choose("/t/l.txt", "l.txt", label + label);
  port.events.clear();
  EXPECT_EQ(RunImport(ImportFormat::kTRLabel, app.settings, store, port),
            ImportOutcome::kCompleted);
  // The Log-EQF pass left one A. The first K1 label makes 2, and the second is skipped as already
  // in the list.
  EXPECT_EQ(app.qsos.Count(), 2);
  EXPECT_EQ(port.events.back(), "line: 1 QSOs already in the list were skipped.");
}

TEST_F(ImportFlowTest, OptionsDialogCancelGoesOnWithTheClickedChoice) {
  // The options dialog's result carries the sent choice P clicked before Cancel, and the import
  // uses it: A, sent N, is left out, while B and C, sent P, are kept.
  ImportOptions cancelled = ImportOptions::AdifInitial();
  cancelled.ClickSent(ImportOptionsField::kSentP);
  port.optionsResult = cancelled;
  Choose("/a/f.adi", "f.adi",
         "<EOH><CALL:1>A<QSL_SENT:1>N<EOR><CALL:1>B<QSL_SENT:1>P<EOR><CALL:1>C<QSL_SENT:1>P<EOR>");
  RunImport(ImportFormat::kAdif, app.settings, store, port);
  EXPECT_EQ(Records(app.qsos), (std::vector<std::string>{"B||| | |", "C||| | |"}));
}

TEST_F(ImportFlowTest, ImportingTheSameFileTwiceSkipsTheSecondCopy) {
  Choose("/a/f.adi", "f.adi", "<EOH><CALL:1>A<EOR><CALL:1>B<EOR>");
  RunImport(ImportFormat::kAdif, app.settings, store, port);
  // A first import into an empty list skips nothing, so no skipped line follows the close.
  EXPECT_EQ(port.events.back(), "closed") << "nothing skipped, no line";
  RunImport(ImportFormat::kAdif, app.settings, store, port);
  EXPECT_EQ(app.qsos.Count(), 2);
  // The second copy finds both A and B already listed and adds neither.
  EXPECT_EQ(port.events.back(), "line: 2 QSOs already in the list were skipped.");
}

// One QSO of each format's file: call K1 (in `call`'s letter case), 15 March 2002, 12:34, 20 m CW,
// report `report`. The stored freq/mode is each format's own.
std::string QsoOf(ImportFormat format, const std::string& call, const std::string& report) {
  switch (format) {
    case ImportFormat::kAdif:
      return "<CALL:" + std::to_string(call.size()) + ">" + call +
             "<QSO_DATE:8>20020315<TIME_ON:4>1234<BAND:3>20M<MODE:2>CW<RST_SENT:3>" + report +
             "<EOR>\n";
    case ImportFormat::kYPLogLabel:
      return "\"" + call + "\",\"Bob\",\"2002/03/15\",\"12:34\",\"20M\",\"CW\",\"" + report +
             "\"\n";
    case ImportFormat::kTRLabel:
      return " To: " + call + "\nx\n Confirming 20CW QSO at 12:34\n on 15-Mar-02 Your RST was " +
             report + "\n";
    case ImportFormat::kLogEqf: {
      // Log-EQF lines have fixed columns in a 204-character line. The test writes date and time at
      // 0, the call at 20, the report at 166, the band at 186, the mode at 195 and a P at 203.
      std::string line(204, ' ');
      line.replace(0, 14, "20020315123400");
      line.replace(20, call.size(), call);
      line.replace(166, report.size(), report);
      line.replace(186, 3, "20M");
      line.replace(195, 2, "CW");
      line[203] = 'P';
      return line + "\n";
    }
  }
  // Reached only for a format value outside the four cases.
  return {};
}

TEST_F(ImportFlowTest, EveryFormatSkipsTheContactsTheListHolds) {
  struct Case {
    ImportFormat format;
    const char* header;
    const char* freqMode;  // as the format stores 20M CW
  };
  const Case cases[] = {
      {ImportFormat::kAdif, "<EOH>\n", "20M CW"},
      {ImportFormat::kYPLogLabel, kYPLogHeader, "20M CW"},
      {ImportFormat::kTRLabel, "", "20mtr CW"},
      {ImportFormat::kLogEqf, "", "20M CW"},
  };
  for (const Case& c : cases) {
    port.events.clear();
    // Held before: the contact with another report, and one on another day.
    Hold({{"k1", "15-Mar-02", "12:34", c.freqMode, " ", "579"},
          {"K1", "16-Mar-02", "12:34", c.freqMode, " ", "599"}});
    std::string file = c.header;
    // YPLog needs a line feed after its header; the other headers either end in one or are empty.
    if (c.format == ImportFormat::kYPLogLabel) file += "\n";
    // The first K1 matches the held k1 of the same day, though call case and report differ. W1AW
    // is new, w1aw matches the W1AW just added, and the last K1 matches again: 3 skipped, 1 added.
    for (const char* call : {"K1", "W1AW", "w1aw", "K1"}) file += QsoOf(c.format, call, "599");
    Choose("/f/log", "log", file);
    ASSERT_EQ(RunImport(c.format, app.settings, store, port), ImportOutcome::kCompleted);
    const std::vector<std::string> records = Records(app.qsos);
    ASSERT_EQ(records.size(), 3u) << static_cast<int>(c.format);
    // The new QSO is stored after the two held ones, with the format's own freq/mode wording.
    EXPECT_EQ(records[2], std::string("W1AW|15-Mar-02|12:34|") + c.freqMode + "| |599");
    EXPECT_EQ(port.events.back(), "line: 3 QSOs already in the list were skipped.")
        << static_cast<int>(c.format);
  }
}

TEST_F(ImportFlowTest, TheTrailingDuplicateCheckStillLooksAtTheWholeList) {
  Hold({{"A", "", "", "", "", ""}, {"A", "", "", "", "", ""}});
  // With the default options this QSL_SENT Y record is left out by the filter, so nothing is
  // added.
  Choose("/a/f.adi", "f.adi", "<EOH><CALL:1>B<QSL_SENT:1>Y<EOR>");
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCompleted);
  // The trailing-duplicate check still ran over the held A, A and removed one, leaving 1.
  EXPECT_EQ(app.qsos.Count(), 1);
  // The check's count line is the last one shown.
  std::vector<std::string> counts;
  for (const std::string& e : port.events) {
    if (e.starts_with("count: ")) counts.push_back(e);
  }
  ASSERT_FALSE(counts.empty());
  // The check's count line uses the padded in-memory wording, without a period.
  EXPECT_EQ(counts.back(), "count:   1 QSOs in memory");
}

TEST_F(ImportFlowTest, TheSkippedLineAlsoFollowsAFailure) {
  // A held QSO equal to the file's first record, with the blank freq/mode and power that the ADIF
  // import stores.
  Hold({{"A", "", "", " ", " ", ""}});
  Choose("/logs/cut.adi", "cut.adi", "<EOH><CALL:1>A<EOR><CALL:1>B<EOR><CALL:9>C");
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kFailed);
  // A was skipped, B was added, and the broken third record stopped the read.
  EXPECT_EQ(Records(app.qsos), (std::vector<std::string>{"A||| | |", "B||| | |"}));
  // The skipped line comes after the failure message and the close.
  EXPECT_EQ(std::vector<std::string>(port.events.end() - 3, port.events.end()),
            (std::vector<std::string>{"message: Bad or corrupted ADI file (2)", "closed",
                                      "line: 1 QSOs already in the list were skipped."}));
}

TEST_F(ImportFlowTest, TheRecordsTheFilterLeftOutAreCounted) {
  const struct {
    const char* name;
    const char* log;
    const char* lastEvent;
  } cases[] = {
      {"two left out", "<EOH><CALL:1>A<QSL_SENT:1>Y<EOR><CALL:1>B<EOR><CALL:1>C<QSL_SENT:1>Y<EOR>",
       "line: 2 records were left out by the filter."},
      {"none left out", "<EOH><CALL:1>A<EOR><CALL:1>B<EOR>", "closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold({});
    port.events.clear();
    Choose("/a/f.adi", "f.adi", c.log);
    EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCompleted);
    EXPECT_EQ(port.events.back(), c.lastEvent);
  }
  // FilteredLine builds the same wording for any count.
  EXPECT_EQ(FilteredLine(1), "1 records were left out by the filter.");
}

TEST_F(ImportFlowTest, AFullListStoresNothing) {
  ASSERT_TRUE(store.Change([](QsoList& list) { testing::FillList(list, 1000); }).ok);
  for (ImportFormat format : {ImportFormat::kAdif, ImportFormat::kYPLogLabel,
                              ImportFormat::kTRLabel, ImportFormat::kLogEqf}) {
    // The file mixes a line of each format; with the list at 1000 QSOs, no format adds any of it.
    Choose("/a/f", "f", std::string(kYPLogHeader) + "\n\"X\"\n <CALL:1>X<EOR>\n To: X\n");
    RunImport(format, app.settings, store, port);
    EXPECT_EQ(app.qsos.Count(), 1000);
  }
}

TEST_F(ImportFlowTest, QsosPrintedBeforeAreSkippedUnlessTakenAgain) {
  QsoList printed;
  printed.Append({"K1", "15-Mar-02", "12:34", "20M CW", " ", "599"});
  // K1 is recorded as printed; that printed history is what the import checks, while Hold empties
  // the list itself.
  ASSERT_TRUE(
      store.RecordPrinted({printed.records, 1}, PrintWay::kPrint, "2002-03-16 10:00:00").ok);
  const struct {
    bool includePrinted;
    std::vector<std::string> calls;
    const char* lastEvent;
  } cases[] = {
      {false, {"W1AW"}, "line: 1 QSOs already printed were skipped."},
      {true, {"K1", "W1AW"}, "closed"},
  };
  // With includePrinted false, the printed K1 is skipped with its own line; with it true, both
  // QSOs are taken and no line follows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.includePrinted);
    Hold({});
    port.events.clear();
    port.includePrinted = c.includePrinted;
    Choose("/a/f.adi", "f.adi",
           "<EOH>\n" + QsoOf(ImportFormat::kAdif, "K1", "599") +
               QsoOf(ImportFormat::kAdif, "W1AW", "599"));
    EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kCompleted);
    std::vector<std::string> calls;
    for (int i = 0; i < app.qsos.Count(); ++i) calls.emplace_back(TextOf(app.qsos.At(i)->call));
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(port.events.back(), c.lastEvent);
  }
  EXPECT_EQ(PrintedSkippedLine(1), "1 QSOs already printed were skipped.");
}

TEST_F(ImportFlowTest, AListThatCantBeSavedTakesNothingAndSaysWhy) {
  // A folder at the cache path makes writing the list fail.
  std::filesystem::create_directory(store.CachePath());  // a folder where the file should be
  Choose("/a/f.adi", "f.adi", "<EOH><CALL:1>A<EOR>");
  // When the list can't be written, no QSO is kept in memory, and the last message names the cache
  // path followed by the reason.
  EXPECT_EQ(RunImport(ImportFormat::kAdif, app.settings, store, port), ImportOutcome::kNotSaved);
  EXPECT_EQ(app.qsos.Count(), 0);
  EXPECT_TRUE(port.events.back().starts_with("message: Can't write " + store.CachePath() + ": "))
      << port.events.back();
}

TEST(RememberDirectory, CutsThePathInFrontOfTheTitle) {
  struct Case {
    const char* path;
    const char* title;
    const char* folder;
  };
  // The folder is the path before the title, without the separator between them. Either slash
  // works, a drive stays as "D:", and a file at the root or with no folder gives an empty folder.
  const Case cases[] = {
      {"C:\\Logs\\2002\\may.adi", "may.adi", "C:\\Logs\\2002"},
      {"D:\\name.adi", "name.adi", "D:"},
      {"/home/op/logs/may.adi", "may.adi", "/home/op/logs"},
      {"/may.adi", "may.adi", ""},
      {"may.adi", "may.adi", ""},
  };
  for (const Case& c : cases) {
    FixedText<256> setting = "old";
    // Returns true whenever the folder is stored, even an empty one.
    EXPECT_TRUE(RememberDirectory(setting, {c.path, c.title})) << c.path;
    EXPECT_EQ(setting.view(), c.folder) << c.path;
  }
}

TEST(RememberDirectory, AFolderLongerThanTheSettingIsNotRemembered) {
  // Folders of 255 and 256 characters: the setting keeps the first and refuses the second.
  const std::string folder255 = "/" + std::string(254, 'd');
  const std::string folder256 = "/" + std::string(255, 'd');
  FixedText<256> setting = "old";
  EXPECT_TRUE(RememberDirectory(setting, {folder255 + "/f.adi", "f.adi"}));
  EXPECT_EQ(setting.view(), folder255);
  // Too long a folder returns false and leaves the earlier value in place.
  EXPECT_FALSE(RememberDirectory(setting, {folder256 + "/f.adi", "f.adi"}));
  EXPECT_EQ(setting.view(), folder255);
}

TEST(DropTrailingDuplicate, ComparesTheLastTwoRecordsOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> calls;
    int count;
  };
  // Only the last two QSOs are compared, and only once: three equal Bs lose one, and empty or
  // single lists are left alone.
  const Case cases[] = {
      {"empty", {}, 0},
      {"one", {"A"}, 1},
      {"last two equal", {"A", "B", "B"}, 2},
      {"three equal: only one removed", {"B", "B", "B"}, 2},
      {"different", {"A", "B"}, 2},
  };
  for (const Case& c : cases) {
    QsoList list;
    for (const std::string& call : c.calls) list.Append({call, "d", "t", "f m", " ", "599"});
    RecordingProgress progress;
    DropTrailingDuplicate(list, progress, CountWording::kInFile);
    EXPECT_EQ(list.Count(), c.count) << c.name;
    const bool dropped = c.count < static_cast<int>(c.calls.size());
    // A count line is written only when a record was dropped, in the file wording "  N QSOs in
    // file.".
    EXPECT_EQ(progress.texts.size(), dropped ? 1u : 0u) << c.name;
    if (dropped) {
      EXPECT_EQ(progress.texts[0], "  " + std::to_string(c.count) + " QSOs in file.");
    }
  }
  QsoList list;
  list.Append({"A", "d", "t", "f m", " ", "599"});
  // The two differ only in power, " " against "", and are not treated as equal.
  list.Append({"A", "d", "t", "f m", "", "599"});
  RecordingProgress progress;
  DropTrailingDuplicate(list, progress, CountWording::kInMemoryPadded);
  EXPECT_EQ(list.Count(), 2) << "one blank of power is not an empty power";
}

}  // namespace
}  // namespace carteo
