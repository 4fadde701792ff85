#include "app/batch_args.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace carteo {
namespace {

using Args = std::vector<std::string_view>;

TEST(ParseImportArgs, TakesTheFormatTheFileAndTheAdifOptions) {
  const auto a = ParseImportArgs(
      Args{"adif", "log.adi", "--sent", "any", "--after", "20020315", "--range", "2-40"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->format, ImportFormat::kAdif);
  EXPECT_EQ(a->file, "log.adi");
  const ImportFilter f = a->options.MakeFilter();
  EXPECT_EQ(f.sentChoice, '*');
  EXPECT_TRUE(f.dateOn);
  EXPECT_EQ(f.minDate, 20020315);
  EXPECT_TRUE(f.rangeOn);
  // The range is typed counted from 1 and kept counted from 0.
  EXPECT_EQ(f.first, 1);
  EXPECT_EQ(f.last, 39);
}

TEST(ParseImportArgs, WithoutOptionsTheAdifImportKeepsItsStartingChoices) {
  const auto a = ParseImportArgs(Args{"adif", "log.adi"});
  ASSERT_TRUE(a);
  const ImportFilter f = a->options.MakeFilter();
  EXPECT_EQ(f.sentChoice, 'N');
  EXPECT_FALSE(f.dateOn);
  EXPECT_FALSE(f.rangeOn);
}

TEST(ParseImportArgs, EveryQslSentChoiceAndTheYearsOfTheOptionsDialog) {
  const struct {
    std::string_view sent;
    char choice;
  } choices[] = {{"N", 'N'}, {"P", 'P'}, {"R", 'R'}, {"Q", 'Q'}, {"any", '*'}};
  for (const auto& c : choices) {
    const auto a = ParseImportArgs(Args{"adif", "f", "--sent", c.sent});
    ASSERT_TRUE(a) << c.sent;
    EXPECT_EQ(a->options.MakeFilter().sentChoice, c.choice) << c.sent;
  }
  const struct {
    std::string_view after;
    bool accepted;
  } dates[] = {{"19791231", false},
               {"19800101", true},
               {"20251231", true},
               {"20991231", true},
               {"21000101", false}};
  for (const auto& d : dates) {
    const auto a = ParseImportArgs(Args{"adif", "f", "--after", d.after});
    EXPECT_EQ(a.has_value(), d.accepted) << d.after;
    if (a) {
      EXPECT_EQ(std::to_string(a->options.MakeFilter().minDate), d.after);
    }
  }
}

TEST(ParseImportArgs, EveryFormatHasItsName) {
  const std::pair<std::string_view, ImportFormat> cases[] = {{"adif", ImportFormat::kAdif},
                                                             {"yplog", ImportFormat::kYPLogLabel},
                                                             {"tr", ImportFormat::kTRLabel},
                                                             {"eqf", ImportFormat::kLogEqf}};
  for (const auto& [name, format] : cases) {
    const auto a = ParseImportArgs(Args{name, "f"});
    ASSERT_TRUE(a) << name;
    EXPECT_EQ(a->format, format) << name;
  }
}

TEST(ParseImportArgs, RefusesWhatIsNotItsForm) {
  const struct {
    const char* name;
    Args args;
  } cases[] = {
      {"nothing", {}},
      {"no file", {"adif"}},
      {"unknown format", {"csv", "f"}},
      {"format in capitals", {"ADIF", "f"}},
      {"options of another format", {"tr", "f", "--sent", "any"}},
      {"option without value", {"adif", "f", "--sent"}},
      {"unknown option", {"adif", "f", "--before", "20020315"}},
      {"bad choice", {"adif", "f", "--sent", "y"}},
      {"choice in lower case", {"adif", "f", "--sent", "r"}},
      {"Any in capitals", {"adif", "f", "--sent", "ANY"}},
      {"the year before the first", {"adif", "f", "--after", "19790315"}},
      {"the year after the last", {"adif", "f", "--after", "21000315"}},
      {"month 13", {"adif", "f", "--after", "20021301"}},
      {"day 0", {"adif", "f", "--after", "20020300"}},
      {"short date", {"adif", "f", "--after", "2002031"}},
      {"signed date", {"adif", "f", "--after", "+2002031"}},
      {"range backwards", {"adif", "f", "--range", "5-4"}},
      {"range from 0", {"adif", "f", "--range", "0-4"}},
      {"range without dash", {"adif", "f", "--range", "4"}},
      {"range with a sign", {"adif", "f", "--range", "1--4"}},
      {"empty range end", {"adif", "f", "--range", "1-"}},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseImportArgs(c.args)) << c.name;
}

TEST(ParseImportArgs, AHugeRangeEndSaturates) {
  const auto a = ParseImportArgs(Args{"adif", "f", "--range", "1-99999999999999999999"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->options.m_rangeTo, 2147483647);
}

TEST(ParseExportArgs, TakesTheOutputAndAnOptionalTemplate) {
  const auto one = ParseExportArgs(Args{"out.pdf"});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->out, "out.pdf");
  EXPECT_FALSE(one->templatePath);
  const auto two = ParseExportArgs(Args{"out.pdf", "card.qsl"});
  ASSERT_TRUE(two);
  EXPECT_EQ(two->templatePath, "card.qsl");
  EXPECT_FALSE(ParseExportArgs(Args{}));
  EXPECT_FALSE(ParseExportArgs(Args{"a", "b", "c"}));
  EXPECT_FALSE(two->removePrinted);
}

TEST(ParseExportArgs, TakesThePaperOnceInAnyPlace) {
  const struct {
    Args args;
    const char* paper;  // the paper's name; nothing: refused
    const char* error;  // the reason given when refused, "" for the usage alone
  } cases[] = {
      {{"out.pdf"}, "letter", ""},
      {{"out.pdf", "--paper", "a4"}, "a4", ""},
      {{"--paper", "LEGAL", "out.pdf", "card.qsl"}, "legal", ""},
      {{"out.pdf", "--paper", "140x90mm", "card.qsl"}, "140x90mm", ""},
      {{"out.pdf", "--paper"}, nullptr, ""},
      {{"out.pdf", "--paper", "a4", "--paper", "a4"}, nullptr, ""},
      {{"out.pdf", "--paper", "a5"}, nullptr, "unknown paper \"a5\""},
      {{"out.pdf", "--paper", "140x90"}, nullptr, "unknown paper \"140x90\""},
      {{"out.pdf", "--paper", "0x90mm"}, nullptr, "unknown paper \"0x90mm\""},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto parsed = ParseExportArgs(c.args, false, &error);
    ASSERT_EQ(parsed.has_value(), c.paper != nullptr) << ::testing::PrintToString(c.args);
    if (parsed) {
      EXPECT_EQ(parsed->paper.Name(), c.paper) << ::testing::PrintToString(c.args);
      EXPECT_EQ(parsed->out, "out.pdf");
    }
    EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error)
        << ::testing::PrintToString(c.args);
    EXPECT_EQ(error.empty(), *c.error == 0) << ::testing::PrintToString(c.args);
  }
}

TEST(ParseExportArgs, TakesTheStartPlaceOnce) {
  const struct {
    Args args;
    int start;  // 0: refused
    bool told;  // refused with the reason
  } cases[] = {
      {{"out.pdf"}, 1, false},
      {{"out.pdf", "--start", "1"}, 1, false},
      {{"--start", "4", "out.pdf", "card.qsl"}, 4, false},
      {{"out.pdf", "--start", "0"}, 0, true},
      {{"out.pdf", "--start", "5"}, 0, true},
      {{"out.pdf", "--start", "+2"}, 0, true},
      {{"out.pdf", "--start", "22"}, 0, true},
      {{"out.pdf", "--start"}, 0, false},
      {{"out.pdf", "--start", "2", "--start", "2"}, 0, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto parsed = ParseExportArgs(c.args, true, &error);
    ASSERT_EQ(parsed.has_value(), c.start != 0) << ::testing::PrintToString(c.args);
    if (parsed) {
      EXPECT_EQ(parsed->start, c.start) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(error, c.told ? kStartPlaceUsage : "") << ::testing::PrintToString(c.args);
  }
}

TEST(ParseExportArgs, RemovePrintedWhereTheCommandTakesIt) {
  const struct {
    Args args;
    bool may;
    bool ok;
    const char* templatePath;  // none: the default card
    bool remove;
  } cases[] = {
      {{"out.pdf", "--remove-printed"}, true, true, nullptr, true},
      {{"out.pdf", "card.qsl", "--remove-printed"}, true, true, "card.qsl", true},
      {{"out.pdf", "--remove-printed", "card.qsl"}, true, true, "card.qsl", true},
      {{"out.pdf", "card.qsl"}, true, true, "card.qsl", false},
      {{"--remove-printed"}, true, false, nullptr, false},
      {{"out.pdf", "--remove-printed", "--remove-printed"}, true, false, nullptr, false},
      {{"out.pdf", "a.qsl", "b.qsl", "--remove-printed"}, true, false, nullptr, false},
      {{"out.pdf", "--keep-printed", "card.qsl"}, true, true, "card.qsl", false},
      {{"out.pdf", "--keep-printed", "--remove-printed"}, true, false, nullptr, false},
      {{"out.pdf", "--keep-printed", "--keep-printed"}, true, false, nullptr, false},
      // Where the command does not take it, it is the template's name.
      {{"out", "--remove-printed"}, false, true, "--remove-printed", false},
      {{"out", "card.qsl", "--remove-printed"}, false, false, nullptr, false},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseExportArgs(c.args, c.may);
    ASSERT_EQ(parsed.has_value(), c.ok) << ::testing::PrintToString(c.args);
    if (!parsed) continue;
    EXPECT_EQ(parsed->out, c.args[0]);
    EXPECT_EQ(parsed->templatePath.value_or("(default)"),
              c.templatePath ? c.templatePath : "(default)")
        << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed->removePrinted, c.remove) << ::testing::PrintToString(c.args);
  }
}

TEST(ParseAdifExportArgs, TakesTheOutputAndTheWayTheCardsWent) {
  const auto plain = ParseAdifExportArgs(Args{"out.adi"});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->out, "out.adi");
  EXPECT_EQ(plain->via, 'B');
  for (const char* via : {"B", "D", "E", "M"}) {
    const auto a = ParseAdifExportArgs(Args{"out.adi", "--via", via});
    ASSERT_TRUE(a) << via;
    EXPECT_EQ(a->via, via[0]);
  }
  const Args refused[] = {{},
                          {"out.adi", "--via"},
                          {"out.adi", "--via", "b"},
                          {"out.adi", "--via", "X"},
                          {"out.adi", "--via", "BD"},
                          {"out.adi", "--via", ""},
                          {"out.adi", "--sent", "D"},
                          {"out.adi", "--via", "D", "more"},
                          {"out.adi", "other.adi"}};
  for (const Args& args : refused) {
    EXPECT_FALSE(ParseAdifExportArgs(args)) << ::testing::PrintToString(args);
  }
}

TEST(ExportCardsArgs, OptionsInAnyPlaceEachOnce) {
  struct Case {
    Args args;
    const char* dir;
    const char* templatePath;  // nullptr: the default card
    CardPictureOptions options;
  } const cases[] = {
      {{"out"}, "out", nullptr, {}},
      {{"out", "card.qsl"}, "out", "card.qsl", {}},
      {{"--png", "out", "--width", "600", "card.qsl", "--eml"},
       "out",
       "card.qsl",
       {CardPictureFormat::kPng, 600, true}},
      {{"out", "--jpeg", "--width", "100"}, "out", nullptr, {CardPictureFormat::kJpeg, 100, false}},
      {{"out", "--width", "8000"}, "out", nullptr, {CardPictureFormat::kJpeg, 8000, false}},
  };
  for (const Case& c : cases) {
    const auto a = ParseExportCardsArgs(c.args);
    ASSERT_TRUE(a) << ::testing::PrintToString(c.args);
    EXPECT_EQ(a->dir, c.dir);
    EXPECT_EQ(a->templatePath.value_or("(none)"), c.templatePath ? c.templatePath : "(none)");
    EXPECT_EQ(a->options, c.options) << ::testing::PrintToString(c.args);
  }
  const Args refused[] = {{},
                          {"--png"},
                          {"out", "card.qsl", "more"},
                          {"out", "--png", "--jpeg"},
                          {"out", "--eml", "--eml"},
                          {"out", "--width"},
                          {"out", "--width", "99"},
                          {"out", "--width", "8001"},
                          {"out", "--width", "600px"},
                          {"out", "--width", "-600"},
                          {"out", "--width", "600", "--width", "700"},
                          {"out", "--gif"}};
  for (const Args& args : refused) {
    EXPECT_FALSE(ParseExportCardsArgs(args)) << ::testing::PrintToString(args);
  }
  std::string why;
  EXPECT_FALSE(ParseExportCardsArgs(Args{"out", "--width", "50"}, &why));
  EXPECT_EQ(why, "--width takes a number of pixels from 100 to 8000");
}

TEST(ListAndSortArgs, TheirOneForm) {
  const auto plain = ParseListArgs(Args{});
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->bundles);
  const auto bundles = ParseListArgs(Args{"--bundles", "card.qsl"});
  ASSERT_TRUE(bundles);
  EXPECT_TRUE(bundles->bundles);
  EXPECT_EQ(bundles->templatePath, "card.qsl");
  EXPECT_FALSE(ParseListArgs(Args{"--bundles"})->templatePath);
  for (const Args& args : {Args{"card.qsl"}, Args{"--bundles", "a", "b"}, Args{"--bundles", "--x"},
                           Args{"--bundle"}}) {
    EXPECT_FALSE(ParseListArgs(args)) << ::testing::PrintToString(args);
  }
  EXPECT_EQ(ParseSortArgs(Args{"call"}), SortOrder::kCall);
  EXPECT_EQ(ParseSortArgs(Args{"bureau"}), SortOrder::kBureau);
  for (const Args& args : {Args{}, Args{"Bureau"}, Args{"call", "bureau"}, Args{"country"}}) {
    EXPECT_FALSE(ParseSortArgs(args)) << ::testing::PrintToString(args);
  }
}

TEST(ArgumentsAfterSwitch, LeavesTheSwitchOut) {
  const char* argv[] = {"--import", "adif", "f"};
  EXPECT_EQ(ArgumentsAfterSwitch(3, argv), (Args{"adif", "f"}));
  EXPECT_TRUE(ArgumentsAfterSwitch(1, argv).empty());
}

}  // namespace
}  // namespace carteo
