// Feeds arbitrary bytes to the transfer socket's message reader in pieces of changing size, as a
// connection delivers them, and hands every whole message to the transfer handler. The list keeps
// its rules, a message appends exactly its whole records while there is room, and the cache file
// always equals the list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "list_checks.h"
#include "process_folder.h"
#include "store/transfer_intake.h"

namespace {

const std::string& CachePath() {
  static const carteo::fuzzing::ProcessFolder folder("carteo-fuzz-transfer-");
  static const std::string path = folder.PathOf(carteo::kCacheFileName);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t knobs = data[0];
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::size_t n = size - 1;

  std::filesystem::remove(CachePath());
  std::filesystem::remove(carteo::StorePathFor(CachePath()));
  carteo::MemoryProfile profile;
  carteo::Settings settings(profile);
  settings.IsOldLogWIn = knobs & 1;
  auto qsos = std::make_unique<carteo::QsoList>();
  carteo::QsoStore store(*qsos, CachePath());
  // Some runs start near the capacity, so the limit is reached.
  if (knobs & 2) {
    store.Change([](carteo::QsoList& list) {
      for (int i = 0; i < carteo::QsoList::kCapacity - 3; ++i)
        list.Append({"P", "", "", "", "", ""});
    });
  }
  carteo::TransferMessageReader reader;
  std::size_t piece = 1 + (knobs >> 2);
  for (std::size_t pos = 0; pos < n;) {
    const std::size_t offered = std::min(piece, n - pos);
    const std::size_t taken = reader.Feed(bytes + pos, offered);
    if (taken > offered) std::abort();
    pos += taken;
    piece = piece * 5 % 61 + 1;
    if (reader.state() == carteo::TransferMessageReader::State::kTooLong) break;
    if (reader.state() == carteo::TransferMessageReader::State::kIncomplete) {
      // A reader that takes nothing while it still wants bytes would hang the connection.
      if (taken == 0) std::abort();
      continue;
    }
    const int before = qsos->Count();
    const std::string& block = reader.block();
    std::size_t expected = 0;
    if (reader.id() == carteo::kQsoTransferId) {
      expected = std::min<std::size_t>(block.size() / carteo::kTransferRecordSize,
                                       carteo::QsoList::kCapacity - before);
    }
    if (carteo::OnCopyData(store, settings, reader.id(), block.data(), block.size()) != 0) {
      std::abort();
    }
    if (qsos->Count() != before + static_cast<int>(expected)) std::abort();
    carteo::fuzzing::CheckList(*qsos);
    std::string file;
    if (!carteo::ReadWholeFile(CachePath(), file, 4 + 120 * 1000) ||
        file != carteo::EncodeQsoCache(*qsos)) {
      std::abort();
    }
    reader.Restart();
  }
  return 0;
}
