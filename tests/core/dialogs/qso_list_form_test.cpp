#include "dialogs/qso_list_form.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "model/settings.h"
#include "store/qso_store.h"
#include "support/fake_controls.h"
#include "support/state_parts.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using Row = std::array<std::string, 6>;

Row RowOf(const QsoRecord& r) {
  return {std::string(TextOf(r.call)),  std::string(TextOf(r.date)),
          std::string(TextOf(r.time)),  std::string(TextOf(r.freqMode)),
          std::string(TextOf(r.power)), std::string(TextOf(r.report))};
}

class FakeTable : public QsoRowTable {
 public:
  void DeleteAllRows() override {
    rows.clear();
    selected.clear();
    ++refills;
  }
  void InsertRow(int row, const QsoRecord& record) override {
    EXPECT_EQ(row, static_cast<int>(rows.size())) << "rows are added in order";
    rows.push_back(RowOf(record));
  }
  void SetRow(int row, const QsoRecord& record) override {
    rows.at(static_cast<std::size_t>(row)) = RowOf(record);
  }
  void SetFieldColumns(std::span<const QsoField> fields) override {
    EXPECT_TRUE(rows.empty()) << "the columns change in an empty table";
    fieldColumns.assign(fields.begin(), fields.end());
  }
  int SelectedCount() override { return static_cast<int>(selected.size()); }
  bool IsSelected(int row) override { return selected.count(row) > 0; }

  std::vector<Row> rows;
  std::set<int> selected;
  std::vector<QsoField> fieldColumns;
  int refills = 0;
};

// Answers each opening of the Edit QSO dialog with the next scripted step.
class ScriptedEditor : public EditQsoDialogPort {
 public:
  bool DoModal(EditQsoForm& dlg) override {
    opened.push_back(dlg.m_call);
    if (steps.empty()) {
      ADD_FAILURE() << "unexpected Edit QSO dialog for " << dlg.m_call;
      return false;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    return step(dlg);
  }
  std::deque<std::function<bool(EditQsoForm&)>> steps;
  std::vector<std::string> opened;  // the call each dialog was opened with
};

bool Cancel(EditQsoForm&) {
  return false;
}

class QsoListFormTest : public ::testing::Test {
 protected:
  QsoListFormTest() {
    store_.AddChangeListener([this] { ++changes_; });
  }
  // Every change goes through the store, which keeps the list shown equal to the stored one.
  void Edit(const std::function<void(QsoList&)>& edit) { ASSERT_TRUE(store_.Change(edit).ok); }
  void AddCalls(std::initializer_list<const char*> calls) {
    Edit([&](QsoList& list) {
      for (const char* c : calls) list.Append({c, "15-Mar-02", "12:34", "14025 CW", " ", "599"});
    });
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (int i = 0; i < app_.qsos.Count(); ++i) out.emplace_back(TextOf(app_.qsos.At(i)->call));
    return out;
  }
  std::vector<std::string> RowCalls() const {
    std::vector<std::string> out;
    for (const Row& r : table_.rows) out.push_back(r[0]);
    return out;
  }

  MemoryProfile profile_;
  testing::StateParts app_{profile_};
  testing::TempDir dir_;
  QsoStore store_{app_.qsos, dir_.Path(kCacheFileName)};
  int changes_ = 0;  // the store's announcements
  FakeTable table_;
  RecordingMessages messages_;
  ScriptedEditor editor_;
  std::vector<std::string> questions_;
  bool yes_ = false;
  QsoListForm dlg_{store_,
                   app_.qsoStyle,
                   app_.settings.customColors,
                   table_,
                   messages_,
                   editor_,
                   [this](const std::string& q) {
                     questions_.push_back(q);
                     return yes_;
                   }};
};

TEST_F(QsoListFormTest, OpeningShowsEveryQsoInListOrder) {
  dlg_.OnInitDialog();
  EXPECT_TRUE(table_.rows.empty());
  AddCalls({"W1AW", "K1ABC", "9A1A"});
  dlg_.OnInitDialog();
  EXPECT_EQ(RowCalls(), (std::vector<std::string>{"W1AW", "K1ABC", "9A1A"}));
  EXPECT_EQ(table_.rows[1], (Row{"K1ABC", "15-Mar-02", "12:34", "14025 CW", " ", "599"}));
}

TEST_F(QsoListFormTest, AddAppendsWhatTheEditDialogReturns) {
  AddCalls({"W1AW"});
  editor_.steps.push_back([](EditQsoForm& d) {
    EXPECT_EQ(d.m_call, "") << "the dialog opens empty";
    d.m_call = "DL1ABC";
    d.m_date = "01-Apr-03";
    d.m_time = "23:59";
    d.m_freqMode = "7.010 CW";
    d.m_power = "5W";
    d.m_report = "579";
    return true;
  });
  editor_.steps.push_back(Cancel);
  dlg_.OnAdd();
  dlg_.OnAdd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"W1AW", "DL1ABC"}));
  EXPECT_EQ(RowOf(*app_.qsos.At(1)),
            (Row{"DL1ABC", "01-Apr-03", "23:59", "7.010 CW", "5W", "579"}));
  EXPECT_EQ(table_.rows.size(), 2u);
  EXPECT_EQ(table_.refills, 2) << "the table is refilled however the Edit QSO dialog closed";
  EXPECT_EQ(changes_, 2) << "the list held before, then the QSO added";
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(QsoListFormTest, AddOnAFullListShowsTheMessageAndNoDialog) {
  Edit([](QsoList& list) {
    for (int i = 0; i < QsoList::kCapacity; ++i) list.Append({"X", "", "", "", "", ""});
  });
  dlg_.OnAdd();
  EXPECT_TRUE(editor_.opened.empty());
  EXPECT_EQ(messages_.texts, std::vector<std::string>{kQsoListFullMessage});
  EXPECT_EQ(table_.refills, 0);
  EXPECT_EQ(app_.qsos.Count(), QsoList::kCapacity);
}

TEST_F(QsoListFormTest, AddChecksAgainWhenTheListFilledWhileTheDialogWasOpen) {
  editor_.steps.push_back([this](EditQsoForm& d) {
    // Another program fills the list meanwhile.
    auto otherList = std::make_unique<QsoList>();
    QsoStore other(*otherList, dir_.Path(kCacheFileName));
    EXPECT_TRUE(other
                    .Change([](QsoList& list) {
                      while (list.Append({"T", "", "", "", "", ""})) {
                      }
                    })
                    .ok);
    d.m_call = "TYPED";
    return true;
  });
  dlg_.OnAdd();
  EXPECT_EQ(app_.qsos.Count(), QsoList::kCapacity);
  EXPECT_EQ(TextOf(app_.qsos.At(QsoList::kCapacity - 1)->call), "T");
  EXPECT_EQ(messages_.texts, std::vector<std::string>{kQsoListFullMessage});
  EXPECT_EQ(table_.rows.size(), static_cast<std::size_t>(QsoList::kCapacity));
}

TEST_F(QsoListFormTest, EditOpensOneDialogPerSelectedRowInListOrder) {
  AddCalls({"A0", "A1", "A2", "A3", "A4", "A5"});
  dlg_.OnInitDialog();
  table_.selected = {5, 2};
  editor_.steps.push_back([](EditQsoForm& d) {
    d.m_call = "CHANGED2";
    return false;  // cancelled: row 2 stays
  });
  editor_.steps.push_back([](EditQsoForm& d) {
    EXPECT_EQ(d.m_report, "599");
    d.m_call = "CHANGED5";
    return true;
  });
  dlg_.OnEdit();
  EXPECT_EQ(editor_.opened, (std::vector<std::string>{"A2", "A5"}));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "CHANGED5"}));
  EXPECT_EQ(RowCalls(), Calls());
  EXPECT_TRUE(table_.selected.empty()) << "the refill drops the selection";
}

TEST_F(QsoListFormTest, NothingSelectedMeansNothingToEditOrDelete) {
  AddCalls({"A0", "A1"});
  dlg_.OnInitDialog();
  dlg_.OnEdit();
  dlg_.OnDelete();
  EXPECT_TRUE(editor_.opened.empty());
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(table_.refills, 1);
  EXPECT_EQ(app_.qsos.Count(), 2);
}

TEST_F(QsoListFormTest, DeleteTakesOneSelectedQsoAtOnceAndClosesTheGap) {
  AddCalls({"A0", "A1", "A2"});
  dlg_.OnInitDialog();
  table_.selected = {1};
  dlg_.OnDelete();
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A0", "A2"}));
  EXPECT_EQ(RowCalls(), Calls());
}

TEST_F(QsoListFormTest, DeleteOfSeveralSelectedQsosAsksFirst) {
  const struct {
    const char* name;
    bool yes;
    std::vector<std::string> left;
  } cases[] = {{"No keeps them", false, {"A0", "A1", "A2", "A3", "A4"}},
               {"Yes deletes them all", true, {"A1", "A3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit([](QsoList& list) { list.Clear(); });
    questions_.clear();
    AddCalls({"A0", "A1", "A2", "A3", "A4"});
    dlg_.OnInitDialog();
    table_.selected = {0, 2, 4};
    yes_ = c.yes;
    dlg_.OnDelete();
    EXPECT_EQ(questions_, std::vector<std::string>{"Delete the 3 selected QSOs?"});
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(Calls(), c.left);
    EXPECT_EQ(RowCalls(), Calls());
  }
}

TEST_F(QsoListFormTest, DeleteOfARowBeyondTheListIsRefused) {
  AddCalls({"A0", "A1"});
  dlg_.OnInitDialog();
  table_.selected = {4};
  dlg_.OnDelete();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{kBadSelectionMessage});
  EXPECT_EQ(app_.qsos.Count(), 2);
}

TEST_F(QsoListFormTest, SortByCallReordersTheListAndTheTable) {
  AddCalls({"W1AW", "k1abc", "K1ABC"});
  dlg_.OnInitDialog();
  dlg_.OnSortByCall();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K1ABC", "W1AW", "k1abc"}));
  EXPECT_EQ(RowCalls(), Calls());
}

TEST_F(QsoListFormTest, SelectFontHandsOverTheQsoFontAndKeepsTheChoice) {
  const struct {
    const char* name;
    FontChoice choice;
    std::int32_t size, weight, italic;
  } cases[] = {
      {"bold italic at a screen height",
       {"Arial", -16, true, true, Colour{0x0000FF}, {}},
       11,
       700,
       1},
      {"plain at a cell height",
       {"Courier New", 17, false, false, Colour{0x00FF00}, {}},
       12,
       400,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app_.qsoStyle = kDefaultQsoStyle;
    FixedFontChooser chooser(c.choice);
    dlg_.OnSelectFont(chooser);
    ASSERT_EQ(chooser.requests.size(), 1u);
    const FontRequest& r = chooser.requests[0];
    EXPECT_EQ(r.face, "Times New Roman");
    EXPECT_EQ(r.height, 17);
    EXPECT_EQ(r.weight, 400);
    EXPECT_EQ(r.italic, 0);
    EXPECT_EQ(r.color, Colour{0u});
    EXPECT_EQ(app_.qsoStyle.face.view(), c.choice.face);
    EXPECT_EQ(app_.qsoStyle.size, c.size);
    EXPECT_EQ(app_.qsoStyle.weight, c.weight);
    EXPECT_EQ(app_.qsoStyle.italic, c.italic);
    EXPECT_EQ(app_.qsoStyle.color, c.choice.color);
  }
}

TEST_F(QsoListFormTest, CancellingTheFontChooserChangesNothing) {
  app_.qsoStyle.size = 20;
  app_.qsoStyle.weight = 700;
  app_.qsoStyle.italic = 1;
  app_.qsoStyle.color = Colour{0x123};
  FixedFontChooser chooser(std::nullopt);
  dlg_.OnSelectFont(chooser);
  ASSERT_EQ(chooser.requests.size(), 1u);
  EXPECT_EQ(chooser.requests[0].height, 28);
  EXPECT_EQ(chooser.requests[0].weight, 700);
  EXPECT_EQ(chooser.requests[0].italic, 1);
  EXPECT_EQ(chooser.requests[0].color, Colour{0x123u});
  EXPECT_EQ(app_.qsoStyle.size, 20);
  EXPECT_EQ(app_.qsoStyle.color, Colour{0x123u});
  EXPECT_EQ(app_.qsoStyle.face.view(), "Times New Roman");
}

TEST_F(QsoListFormTest, QsoColorSharesTheCustomColours) {
  const struct {
    const char* name;
    std::optional<Colour> answer;
    Colour expected;
  } cases[] = {{"OK", Colour{0x0000FF}, Colour{0x0000FF}},
               {"Cancel", std::nullopt, Colour{0x00AA00}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app_.qsoStyle.color = Colour{0x00AA00};
    app_.settings.customColors[3] = kDefaultCustomColors[3];
    FixedColorChooser chooser(c.answer, 3);
    dlg_.OnQsoColor(chooser);
    EXPECT_EQ(chooser.initials, std::vector<Colour>{Colour{0x00AA00}});
    EXPECT_EQ(app_.qsoStyle.color, c.expected);
    EXPECT_EQ(app_.settings.customColors[3], Colour{0x123456u}) << "kept whatever the outcome";
  }
}

// Cancel takes back what the dialog changed, whatever others appended meanwhile: `others` runs
// between the dialog's changes, and announces its change to the dialog or not.
TEST_F(QsoListFormTest, CancelTakesBackTheDialogsChangesAndKeepsWhatOthersAppended) {
  struct Case {
    const char* name;
    std::function<void()> others;
    bool announced;
    std::vector<std::string> afterCancel;
  };
  const auto append = [this] { AddCalls({"LIVE"}); };
  const auto editFirst = [this] {
    Edit([](QsoList& list) { list.ReplaceAt(0, {"EDITED", "", "", "", "", ""}); });
  };
  const Case cases[] = {
      {"nobody else", [] {}, true, {"B2", "A1", "C3"}},
      {"a live QSO, announced", append, true, {"B2", "A1", "C3", "LIVE"}},
      {"a live QSO seen only at the next change", append, false, {"B2", "A1", "C3", "LIVE"}},
      // Another window edited a QSO after this dialog deleted one: Cancel keeps both changes
      // rather than take the other window's back.
      {"an edit by another window", editFirst, true, {"EDITED", "C3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit([](QsoList& list) { list.Clear(); });
    AddCalls({"B2", "A1", "C3"});
    app_.qsoStyle = kDefaultQsoStyle;
    dlg_.OnInitDialog();
    table_.selected = {1};
    dlg_.OnDelete();
    c.others();
    if (c.announced) dlg_.OnListChanged();
    dlg_.OnSortByCall();
    editor_.steps.push_back([](EditQsoForm& d) {
      d.m_call = "NEW";
      return true;
    });
    dlg_.OnAdd();
    FixedColorChooser colors(Colour{0x0000FF});
    dlg_.OnQsoColor(colors);
    ASSERT_NE(Calls(), c.afterCancel);

    dlg_.OnCancel();
    EXPECT_EQ(Calls(), c.afterCancel);
    EXPECT_EQ(RowCalls(), Calls());
    EXPECT_EQ(app_.qsoStyle.color, kDefaultQsoStyle.color);
  }
}

TEST(QsoColumnTest, WidthsShareTheClientAreaIn472ths) {
  const struct {
    int clientWidth;
    std::array<int, 6> widths;
  } cases[] = {
      {472, {70, 80, 60, 120, 70, 70}}, {490, {72, 83, 62, 124, 72, 72}}, {0, {0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    for (int col = 0; col < 6; ++col) {
      EXPECT_EQ(QsoColumnWidth(col, c.clientWidth), c.widths[static_cast<std::size_t>(col)])
          << "width " << c.clientWidth << ", column " << kQsoColumns[col].heading;
    }
  }
}

TEST_F(QsoListFormTest, NameAndQslViaHaveColumnsOnlyWhileSomeQsoHoldsThem) {
  const auto addWith = [this](const char* call, std::optional<QsoField> field) {
    QsoFields fields;
    if (field) fields.Set(*field, "x");
    Edit([&](QsoList& list) { list.Append({call, "", "", "", "", ""}, fields); });
  };
  const struct {
    const char* name;
    std::vector<std::optional<QsoField>> held;  // one QSO each
    std::vector<QsoField> columns;
  } cases[] = {
      {"no fields", {std::nullopt, std::nullopt}, {}},
      {"a name", {std::nullopt, QsoField::kName}, {QsoField::kName}},
      {"QSL via", {QsoField::kQslVia}, {QsoField::kQslVia}},
      {"both, in the table's order",
       {QsoField::kQslVia, std::nullopt, QsoField::kName},
       {QsoField::kName, QsoField::kQslVia}},
      {"another field", {QsoField::kQth}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit([](QsoList& list) { list.Clear(); });
    for (const auto& field : c.held) addWith("W1AW", field);
    EXPECT_EQ(FieldColumnsFor(app_.qsos), c.columns);
    dlg_.RefillList();
    EXPECT_EQ(table_.fieldColumns, c.columns);
    EXPECT_EQ(dlg_.FieldColumns(), c.columns);
  }
}

TEST_F(QsoListFormTest, EditAndAddHandOverTheFields) {
  QsoFields held;
  held.Set(QsoField::kQth, "Newington");
  Edit([&](QsoList& list) {
    list.Append({"W1AW", "15-Mar-02", "12:34", "14025 CW", " ", "599"}, held);
  });
  dlg_.OnInitDialog();
  EXPECT_TRUE(table_.fieldColumns.empty());
  table_.selected = {0};
  editor_.steps.push_back([](EditQsoForm& d) {
    EXPECT_EQ(d.FieldValue(QsoField::kQth), "Newington");
    d.SetFieldValue(QsoField::kName, "Hiram");
    return true;
  });
  dlg_.OnEdit();
  const QsoRecord& edited = *app_.qsos.At(0);
  EXPECT_EQ(edited.fields.Get(QsoField::kName), "Hiram");
  EXPECT_EQ(edited.fields.Get(QsoField::kQth), "Newington");
  EXPECT_EQ(TextOf(edited.report), "599");
  EXPECT_EQ(table_.fieldColumns, std::vector<QsoField>{QsoField::kName})
      << "the column comes with the first name";

  editor_.steps.push_back([](EditQsoForm& d) {
    d.m_call = "DL1ABC";
    d.SetFieldValue(QsoField::kQslVia, "DL1XYZ");
    return true;
  });
  dlg_.OnAdd();
  EXPECT_EQ(app_.qsos.At(1)->fields.Get(QsoField::kQslVia), "DL1XYZ");
  EXPECT_EQ(table_.fieldColumns, (std::vector<QsoField>{QsoField::kName, QsoField::kQslVia}));

  table_.selected = {0};
  dlg_.OnDelete();
  EXPECT_EQ(table_.fieldColumns, std::vector<QsoField>{QsoField::kQslVia})
      << "the column goes with the last name";
}

// QSOs whose card goes to an entity without a bureau are marked in a column of their own, shown
// while the list holds one; a manager's entity decides.
TEST_F(QsoListFormTest, QsosToEntitiesWithoutABureauAreMarked) {
  const CountryFile countries = CountryFile::Parse(
      "Guinea: 35: 46: AF: 11.00: 10.00: 0.0: 3X:\n    3X;\n"
      "Fed. Rep. of Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n    DL;\n");
  const NoBureauList noBureau = NoBureauList::Parse("3X\n");
  AddCalls({"DL1AA", "3X2ABC"});
  Edit([](QsoList& list) {
    list.Append({"3X2DEF", "15-Mar-02", "12:34", "14025 CW", " ", "599"});
    QsoFields via;
    via.Set(QsoField::kQslVia, "DL5XYZ");
    list.Append({"3X2GHI", "15-Mar-02", "12:34", "14025 CW", " ", "599"}, via);
  });
  dlg_.OnInitDialog();
  EXPECT_FALSE(dlg_.HasMarkColumn()) << "without the country file nothing is marked";
  EXPECT_EQ(dlg_.RowMark(*app_.qsos.At(1)), "");

  dlg_.SetBureaus(&countries, &noBureau);
  dlg_.RefillList();
  EXPECT_TRUE(dlg_.HasMarkColumn());
  const char* const marks[] = {"", "no bureau", "no bureau", ""};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dlg_.RowMark(*app_.qsos.At(i)), marks[i]) << i;
  EXPECT_EQ(table_.fieldColumns, std::vector<QsoField>{QsoField::kQslVia})
      << "the table is told its columns again";

  table_.selected = {1, 2};
  yes_ = true;
  dlg_.OnDelete();
  EXPECT_FALSE(dlg_.HasMarkColumn()) << "the column goes with the last marked QSO";
}

TEST(QsoColumnTest, FieldColumnsTakeTheirSharesBesideTheSix) {
  const std::vector<QsoField> both = {QsoField::kName, QsoField::kQslVia};
  const std::array<int, 8> widths = {70, 80, 60, 120, 70, 70, 90, 80};
  for (int col = 0; col < 8; ++col) {
    EXPECT_EQ(QsoColumnWidth(col, 642, both), widths[static_cast<std::size_t>(col)])
        << "column " << col;
  }
  EXPECT_EQ(QsoColumnWidth(6, 552, std::vector<QsoField>{QsoField::kQslVia}), 80);
}

}  // namespace
}  // namespace carteo
