#include "render/card_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace carteo {
namespace {

std::unique_ptr<QsoList> ListOf(std::initializer_list<std::pair<const char*, const char*>> qsos) {
  auto list = std::make_unique<QsoList>();
  for (const auto& [call, email] : qsos) {
    QsoFields fields;
    fields.Set(QsoField::kEmail, email);
    list->Append({call, "17-Dec-26", "12:34", "14.025 CW", " ", "599"}, fields);
  }
  return list;
}

TEST(CardPictures, OneNameACardSecondCardsCountedOddCharactersReplaced) {
  CardTemplate card;
  card.m_call = "DL0ABC/P";
  card.m_qsosPerCard = 2;
  const auto list = ListOf({{"W1AW/P", ""},
                            {"W1AW/P", "w1aw@example.org"},
                            {"W1AW/P", ""},
                            {"w1aw/p", ""},
                            {"../etc", "bad address"},
                            {"EA8/DL1AA", "a@b\r\nBcc: x@y"},
                            {"", ""}});
  const std::vector<CardPicture> pictures = PlanCardPictures(card, *list);
  struct Expected {
    int first, end;
    const char* name;
    const char* email;
  } const expected[] = {
      {0, 2, "W1AW_P de DL0ABC_P", "w1aw@example.org"},
      {2, 4, "W1AW_P de DL0ABC_P (2)", ""},  // calls in either case are one station
      {4, 5, "___etc de DL0ABC_P", ""},
      {5, 6, "EA8_DL1AA de DL0ABC_P", ""},
      {6, 7, "_ de DL0ABC_P", ""},
  };
  ASSERT_EQ(pictures.size(), std::size(expected));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].first, expected[i].first) << i;
    EXPECT_EQ(pictures[i].end, expected[i].end) << i;
    EXPECT_EQ(pictures[i].name, expected[i].name) << i;
    EXPECT_EQ(pictures[i].email, expected[i].email) << i;
  }
}

TEST(CardPictures, SizeFollowsTheCard) {
  EXPECT_EQ(CardPictureHeight(1024), 652);  // 1024 x 350 / 550 = 651.6
  EXPECT_EQ(CardPictureHeight(550), 350);
  EXPECT_EQ(CardPictureHeight(100), 64);
}

TEST(CardPictures, QualityIsLoweredUntilThePictureFitsTheBound) {
  std::vector<int> tried;
  // Sizes that fall with the quality: 85 and 70 are too large, 55 fits.
  const auto encode = [&](int quality) {
    tried.push_back(quality);
    return std::string(quality > 60 ? kMaxCardPictureBytes + 1 : kMaxCardPictureBytes, 'j');
  };
  const std::optional<std::string> jpeg = EncodeCardPicture(CardPictureFormat::kJpeg, encode);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->size(), kMaxCardPictureBytes);
  EXPECT_EQ(tried, (std::vector<int>{85, 70, 55}));

  tried.clear();
  EXPECT_FALSE(EncodeCardPicture(CardPictureFormat::kJpeg, [&](int quality) {
    tried.push_back(quality);
    return std::string(kMaxCardPictureBytes + 1, 'j');
  }));
  EXPECT_EQ(tried, (std::vector<int>{85, 70, 55, 40}));

  tried.clear();
  EXPECT_FALSE(EncodeCardPicture(CardPictureFormat::kPng, [&](int quality) {
    tried.push_back(quality);
    return std::string(kMaxCardPictureBytes + 1, 'p');
  })) << "a PNG has no quality to lower";
  EXPECT_EQ(tried.size(), 1u);
  EXPECT_FALSE(EncodeCardPicture(CardPictureFormat::kPng, [](int) { return std::string(); }));
}

TEST(CardPictures, MailNamesTheStationsAndEachQso) {
  CardTemplate card;
  card.m_call = "DL0ABC";
  auto list = std::make_unique<QsoList>();
  QsoFields fields;
  fields.Set(QsoField::kBand, "20m");
  fields.Set(QsoField::kMode, "CW");
  fields.Set(QsoField::kEmail, "w1aw@example.org");
  list->Append({"W1AW", "17-Dec-26", "12:34", "14.025 CW", " ", "599"}, fields);
  list->Append({"W1AW", "18-Dec-26", "08:00", "7.074 FT8", " ", "-10"});
  card.m_qsosPerCard = 2;
  const std::vector<CardPicture> pictures = PlanCardPictures(card, *list);
  ASSERT_EQ(pictures.size(), 1u);
  const MailMessage mail =
      CardMail(pictures[0], std::span(list->records, 2), {card, nullptr}, "W1AW de DL0ABC.jpg",
               CardPictureFormat::kJpeg, "bytes", "Thu, 17 Dec 2026 22:30:05 +0000");
  EXPECT_EQ(mail.to, "w1aw@example.org");
  EXPECT_EQ(mail.subject, "QSL de DL0ABC for W1AW");
  EXPECT_EQ(mail.body,
            "Thank you for the QSOs. My QSL card is attached.\n\n"
            "Date: 17-Dec-26  Time: 12:34  Band: 20m  Mode: CW\n"
            "Date: 18-Dec-26  Time: 08:00  Band: 40m  Mode: 7.074 FT8\n"
            "\n73 de DL0ABC\n");
  EXPECT_EQ(mail.attachmentType, "image/jpeg");
  EXPECT_EQ(mail.attachmentName, "W1AW de DL0ABC.jpg");
}

TEST(CardPictures, NoAddressLine) {
  EXPECT_EQ(NoAddressLine(0), "");
  EXPECT_EQ(NoAddressLine(1), "1 card has no e-mail address");
  EXPECT_EQ(NoAddressLine(3), "3 cards have no e-mail address");
}

}  // namespace
}  // namespace carteo
