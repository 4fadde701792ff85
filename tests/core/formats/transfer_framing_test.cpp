#include "formats/transfer_framing.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/qso_transfer.h"

namespace carteo {
namespace {

using State = TransferMessageReader::State;

// Feeds `bytes` in pieces of `piece` bytes and returns how many the reader took.
std::size_t FeedInPieces(TransferMessageReader& r, const std::string& bytes, std::size_t piece) {
  std::size_t taken = 0;
  while (taken < bytes.size() && r.Wanted() > 0) {
    const std::size_t n = std::min(piece, bytes.size() - taken);
    taken += r.Feed(bytes.data() + taken, n);
  }
  return taken;
}

TEST(TransferFramingTest, EncodesIdentifierAndLengthLittleEndian) {
  EXPECT_EQ(EncodeTransferMessage(200, "ab"), std::string("\xC8\0\0\0\x02\0\0\0ab", 10));
  EXPECT_EQ(EncodeTransferAnswer(0), std::string(4, '\0'));
  EXPECT_EQ(EncodeTransferAnswer(-2), "\xFE\xFF\xFF\xFF");
}

TEST(TransferFramingTest, AMessageIsCompleteOnlyWhenItsLastByteHasArrived) {
  const std::string block(480, 'x');
  const std::string message = EncodeTransferMessage(kQsoTransferId, block);
  for (std::size_t piece :
       {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{100}, message.size()}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    TransferMessageReader r;
    EXPECT_FALSE(r.Started());
    r.Feed(message.data(), 1);
    EXPECT_TRUE(r.Started());
    EXPECT_EQ(FeedInPieces(r, message.substr(1, message.size() - 2), piece), message.size() - 2);
    EXPECT_EQ(r.state(), State::kIncomplete);
    EXPECT_EQ(r.Wanted(), 1u);
    EXPECT_EQ(r.Feed(message.data() + message.size() - 1, 1), 1u);
    EXPECT_EQ(r.state(), State::kComplete);
    EXPECT_EQ(r.id(), kQsoTransferId);
    EXPECT_EQ(r.block(), block);
    EXPECT_EQ(r.Wanted(), 0u);
  }
}

TEST(TransferFramingTest, TakesOneMessageAtATimeFromBackToBackBytes) {
  const std::string bytes = EncodeTransferMessage(200, "first") + EncodeTransferMessage(201, "") +
                            EncodeTransferMessage(200, "third");
  TransferMessageReader r;
  std::size_t pos = 0;
  const struct {
    std::uint32_t id;
    const char* block;
  } expected[] = {{200, "first"}, {201, ""}, {200, "third"}};
  for (const auto& e : expected) {
    pos += r.Feed(bytes.data() + pos, bytes.size() - pos);
    ASSERT_EQ(r.state(), State::kComplete) << e.block;
    EXPECT_EQ(r.id(), e.id);
    EXPECT_EQ(r.block(), e.block);
    EXPECT_EQ(r.Feed(bytes.data() + pos, bytes.size() - pos), 0u) << "a complete reader takes none";
    r.Restart();
  }
  EXPECT_EQ(pos, bytes.size());
}

TEST(TransferFramingTest, ABlockOverAFullListIsRefusedAtTheHeader) {
  const struct {
    std::uint32_t length;
    State state;
  } cases[] = {
      {160000, State::kIncomplete}, {160001, State::kTooLong}, {0xFFFFFFFF, State::kTooLong}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string header = EncodeTransferMessage(200, "");
    header[4] = static_cast<char>(c.length & 0xFF);
    header[5] = static_cast<char>((c.length >> 8) & 0xFF);
    header[6] = static_cast<char>((c.length >> 16) & 0xFF);
    header[7] = static_cast<char>((c.length >> 24) & 0xFF);
    TransferMessageReader r;
    EXPECT_EQ(r.Feed(header.data(), header.size()), 8u);
    EXPECT_EQ(r.state(), c.state);
    EXPECT_EQ(r.Wanted(), c.state == State::kTooLong ? 0u : c.length);
  }
}

}  // namespace
}  // namespace carteo
