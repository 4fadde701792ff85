#include "formats/adif_parts.h"

#include <algorithm>
#include <system_error>

#include "model/qso_list.h"

namespace carteo {

namespace {

// At most this many threads read; more than the cores of common machines.
constexpr unsigned kMaxThreads = 8;

// Parts of about this size: small enough that the last part read holds up the import little, large
// enough that opening a part costs nothing worth counting.
constexpr std::uint64_t kPartBytes = std::uint64_t{2} << 20;
constexpr std::uint64_t kMaxPartsPerThread = 32;

// How many parts each thread may read ahead of the importing thread, which goes through them in
// order: the parts read and not yet gone through keep their records meanwhile.
constexpr int kAheadPerThread = 4;

// A part that keeps more records than this stops, so that memory does not grow with the log: the
// importing thread then reads the rest of the part on with its reader. Two lists' worth are
// replayed at once however the range and the duplicates turn out.
constexpr std::size_t kMaxKept = 2 * QsoList::kCapacity;

}  // namespace

AdifParts::~AdifParts() {
  {
    const std::lock_guard<std::mutex> lock(poolMutex_);
    stopping_ = true;
    for (const auto& part : parts_) part->cancelled = true;
  }
  poolChanged_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void AdifParts::Start(const ImportTextSource& source, const AdifSplit& split,
                      const ImportFilter& filter) {
  const ByteReader& in = source.Input();
  const std::optional<std::uint64_t> size = in.Size();
  if (!size || *size < split.minBytes) return;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  std::vector<std::uint64_t> cuts = split.cuts;
  if (cuts.empty()) {
    if (threads < 2) return;
    const std::uint64_t n =
        std::clamp(*size / kPartBytes, std::uint64_t{threads}, threads * kMaxPartsPerThread);
    for (std::uint64_t i = 1; i < n; ++i) cuts.push_back(*size / n * i);
  }
  opener_ = in.OpenAt(0);
  if (!opener_) return;
  filter_ = filter;
  std::sort(cuts.begin(), cuts.end());
  for (const std::uint64_t cut : cuts) parts_.push_back(std::make_unique<AdifPart>(cut));
  ahead_ = kAheadPerThread * static_cast<int>(threads);
  // The importing thread reads the first part and, while it waits for a part, others.
  for (unsigned i = 0; i < std::max(threads - 1, 1u); ++i) {
    try {
      threads_.emplace_back(&AdifParts::ReadParts, this);
    } catch (const std::system_error&) {
      // The importing thread reads the parts that no thread takes.
      break;
    }
  }
  SetNext(0);
}

void AdifParts::SetNext(int next) {
  next_ = next;
  nextCut_ =
      next < static_cast<int>(parts_.size()) ? parts_[static_cast<std::size_t>(next)]->cut : kNoCut;
  {
    const std::lock_guard<std::mutex> lock(poolMutex_);
    if (reached_ == next) return;
    reached_ = next;
  }
  poolChanged_.notify_all();
}

int AdifParts::TakeNextLocked() {
  if (stopping_ || taken_ >= static_cast<int>(parts_.size()) || taken_ >= reached_ + ahead_) {
    return -1;
  }
  return taken_++;
}

template <typename Done>
void AdifParts::ReadPartsUntil(std::unique_lock<std::mutex>& lock, Done done) {
  while (!done()) {
    if (const int index = TakeNextLocked(); index >= 0) {
      lock.unlock();
      Read(index);
      lock.lock();
    } else {
      poolChanged_.wait(lock);
    }
  }
}

void AdifParts::ReadParts() {
  std::unique_lock<std::mutex> lock(poolMutex_);
  ReadPartsUntil(lock, [this] { return stopping_ || taken_ >= static_cast<int>(parts_.size()); });
}

std::optional<std::uint64_t> AdifParts::FirstEnd(AdifPart& part) {
  const std::lock_guard<std::mutex> lock(part.firstEndMutex_);
  if (part.searched_) return part.firstEnd_;
  part.searched_ = true;
  {
    const std::lock_guard<std::mutex> openerLock(openerMutex_);
    part.bytes = opener_->OpenAt(part.cut);
  }
  if (!part.bytes) return std::nullopt;
  part.source = std::make_unique<ImportTextSource>(*part.bytes, part.cut);
  part.reader = std::make_unique<AdifReader>(*part.source);
  AdifReader& reader = *part.reader;
  reader.Reset();
  part.rec.Clear();
  // Where the part begins, the reading of the tags is a guess; its first record end is where the
  // reader before it may meet it.
  if (part.source->SkipPastLineFeed()) {
    ReadAdifRecords(
        reader, part.rec, [&] { return !part.cancelled.load(std::memory_order_relaxed); },
        [&](const AdifRecord&) {
          part.firstEnd_ = reader.Offset();
          return false;
        });
  }
  return part.firstEnd_;
}

int AdifParts::Meet(int& next, std::uint64_t offset, bool cancelPassed) {
  while (next < static_cast<int>(parts_.size())) {
    AdifPart& part = *parts_[static_cast<std::size_t>(next)];
    // Its first record end lies after its cut.
    if (offset < part.cut) break;
    const std::optional<std::uint64_t> firstEnd = FirstEnd(part);
    if (firstEnd && offset < *firstEnd) break;
    const int at = next++;
    if (firstEnd && offset == *firstEnd) {
      if (cancelPassed) SetNext(next);
      return at;
    }
    if (cancelPassed) part.cancelled = true;
  }
  if (cancelPassed) SetNext(next);
  return -1;
}

AdifPart& AdifParts::TakeOver(int index) {
  AdifPart& part = *parts_[static_cast<std::size_t>(index)];
  {
    std::unique_lock<std::mutex> lock(poolMutex_);
    ReadPartsUntil(lock, [&part] { return part.done_; });
  }
  // Its reader read what the importing thread would have read, so the parts it passed are passed.
  for (int k = next_; k < part.next; ++k) {
    if (k != part.handedTo) parts_[static_cast<std::size_t>(k)]->cancelled = true;
  }
  SetNext(part.next);
  return part;
}

void AdifParts::Read(int index) {
  AdifPart& part = *parts_[static_cast<std::size_t>(index)];
  bool readOn = false;
  if (!part.cancelled && FirstEnd(part)) {
    AdifReader& reader = *part.reader;
    int next = index + 1;
    const AdifRecordsEnd end = ReadAdifRecords(
        reader, part.rec, [] { return true; },
        [&](const AdifRecord& rec) {
          if (filter_.Passes(rec.qslSent.text[0], rec.dateKey.view())) {
            part.leftOutBefore.push_back(part.leftOut);
            part.kept.push_back(rec);
          } else {
            ++part.leftOut;
          }
          part.handedTo = Meet(next, reader.Offset(), false);
          if (part.handedTo >= 0) {
            part.end = AdifPartEnd::kHandedOver;
            return false;
          }
          return part.kept.size() <= kMaxKept && !part.cancelled.load(std::memory_order_relaxed);
        });
    if (end == AdifRecordsEnd::kTextEnd) part.end = AdifPartEnd::kTextEnd;
    if (end == AdifRecordsEnd::kValueCut) part.end = AdifPartEnd::kValueCut;
    part.next = next;
    readOn = part.end == AdifPartEnd::kStopped;
  }
  // Only a part that stopped is read on; the others' buffers and files go now.
  if (!readOn || part.cancelled) {
    const std::lock_guard<std::mutex> lock(part.firstEndMutex_);
    part.reader.reset();
    part.source.reset();
    part.bytes.reset();
  }
  {
    const std::lock_guard<std::mutex> lock(poolMutex_);
    part.done_ = true;
  }
  poolChanged_.notify_all();
}

}  // namespace carteo
