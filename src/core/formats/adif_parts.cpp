#include "formats/adif_parts.h"

#include <algorithm>
#include <system_error>

#include "model/qso_list.h"

namespace carteo {

namespace {

// At most this many threads read; more than the cores of common machines.
constexpr unsigned kMaxParts = 8;

// A part that keeps more records than this stops, so that memory does not grow with the log: the
// importing thread then reads the rest of the part on with its reader. Two lists' worth are
// replayed at once however the range and the duplicates turn out.
constexpr std::size_t kMaxKept = 2 * QsoList::kCapacity;

}  // namespace

void AdifPart::SetFirstEnd(std::optional<std::uint64_t> at) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    known_ = true;
    firstEnd_ = at;
  }
  found_.notify_all();
}

std::optional<std::uint64_t> AdifPart::WaitFirstEnd() {
  std::unique_lock<std::mutex> lock(mutex_);
  found_.wait(lock, [this] { return known_; });
  return firstEnd_;
}

AdifParts::~AdifParts() {
  for (const auto& part : parts_) part->cancelled = true;
  for (const auto& part : parts_) {
    if (part->thread.joinable()) part->thread.join();
  }
}

void AdifParts::Start(const ImportTextSource& source, const AdifSplit& split,
                      const ImportFilter& filter) {
  const ByteReader& in = source.Input();
  const std::optional<std::uint64_t> size = in.Size();
  if (!size || *size < split.minBytes) return;
  filter_ = filter;
  std::vector<std::uint64_t> cuts = split.cuts;
  if (cuts.empty()) {
    const unsigned n = std::min(std::thread::hardware_concurrency(), kMaxParts);
    for (unsigned i = 1; i < n; ++i) cuts.push_back(*size / n * i);
  }
  std::sort(cuts.begin(), cuts.end());
  for (const std::uint64_t cut : cuts) {
    std::unique_ptr<ByteReader> bytes = in.OpenAt(cut);
    if (!bytes) break;
    parts_.push_back(std::make_unique<AdifPart>(std::move(bytes), cut));
  }
  // Every part exists before any thread starts: each one meets the parts after it.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    try {
      parts_[i]->thread = std::thread(&AdifParts::Read, this, static_cast<int>(i));
    } catch (const std::system_error&) {
      // The parts without a thread are never met; the readers before them read on.
      for (std::size_t k = i; k < parts_.size(); ++k) parts_[k]->SetFirstEnd(std::nullopt);
      break;
    }
  }
  SetNext(0);
}

void AdifParts::SetNext(int next) {
  next_ = next;
  nextCut_ =
      next < static_cast<int>(parts_.size()) ? parts_[static_cast<std::size_t>(next)]->cut : kNoCut;
}

int AdifParts::Meet(int& next, std::uint64_t offset, bool cancelPassed) {
  while (next < static_cast<int>(parts_.size())) {
    AdifPart& part = *parts_[static_cast<std::size_t>(next)];
    // Its first record end lies after its cut.
    if (offset < part.cut) break;
    const std::optional<std::uint64_t> firstEnd = part.WaitFirstEnd();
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
  part.thread.join();
  // Its reader read what the importing thread would have read, so the parts it passed are passed.
  for (int k = next_; k < part.next; ++k) {
    if (k != part.handedTo) parts_[static_cast<std::size_t>(k)]->cancelled = true;
  }
  SetNext(part.next);
  return part;
}

void AdifParts::Read(int index) {
  AdifPart& part = *parts_[static_cast<std::size_t>(index)];
  part.source = std::make_unique<ImportTextSource>(*part.bytes, part.cut);
  part.reader = std::make_unique<AdifReader>(*part.source);
  AdifReader& reader = *part.reader;
  reader.Reset();
  part.rec.Clear();

  // Where the part begins, the reading of the tags is a guess; its first record end is where the
  // importing thread's reader may meet it.
  std::optional<std::uint64_t> firstEnd;
  if (part.source->SkipPastLineFeed()) {
    ReadAdifRecords(
        reader, part.rec, [&] { return !part.cancelled.load(std::memory_order_relaxed); },
        [&](const AdifRecord&) {
          firstEnd = reader.Offset();
          return false;
        });
  }
  part.SetFirstEnd(firstEnd);
  if (!firstEnd) return;

  int next = index + 1;
  const AdifRecordsEnd end = ReadAdifRecords(
      reader, part.rec, [] { return true; },
      [&](const AdifRecord& rec) {
        if (filter_.Passes(rec.qslSent.text[0], rec.dateKey.view())) part.kept.push_back(rec);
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
}

}  // namespace carteo
