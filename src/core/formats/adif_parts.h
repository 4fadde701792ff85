#pragma once
// A long ADIF file read on every core. The bytes after the start are cut into parts at line starts;
// each part after the first is read on a thread of its own from its first record end on, and keeps
// the records that pass the filter's QSL-sent and date tests. The reader before it hands over only
// when one of its own record ends falls on that same '>': from there both read the same characters
// from the same state (nothing of a record outlives its end), so the part's records are those the
// reader before would have read. A record end that passes it instead (the cut fell inside a value
// that holds "<EOR>", inside the header, or after a Ctrl-Z that ends the file sooner) drops the
// part, and the reader before reads on. The range test and the store, which depend on every record
// before, stay with the importing thread, which goes through the kept records in file order.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/byte_stream.h"
#include "formats/adif_reader.h"
#include "formats/adif_record.h"
#include "formats/import_options.h"
#include "formats/text_source.h"

namespace carteo {

// How the reading of a long file is shared among threads.
struct AdifSplit {
  // A file of fewer bytes is read by one thread: starting threads would cost more than they save.
  std::uint64_t minBytes = std::uint64_t{8} << 20;
  // Where the parts after the first begin, moved on to the next line start. Empty: parts of even
  // size, one for each core.
  std::vector<std::uint64_t> cuts;
};

// How the reading of a part ended.
enum class AdifPartEnd {
  kHandedOver,  // at the first record end of the later part `handedTo`
  kTextEnd,     // no tag was left
  kValueCut,    // the text ended inside a value
  kStopped,     // after a record end, with many records kept; the reader can read on
};

// One part after the first, with the reader that reads it. Its thread owns it until it is joined.
struct AdifPart {
  AdifPart(std::unique_ptr<ByteReader> in, std::uint64_t at) : bytes(std::move(in)), cut(at) {}

  std::unique_ptr<ByteReader> bytes;
  std::uint64_t cut;  // the part begins after the first line feed at or after it
  std::unique_ptr<ImportTextSource> source;
  std::unique_ptr<AdifReader> reader;
  AdifRecord rec;
  std::vector<AdifRecord> kept;  // in file order
  AdifPartEnd end = AdifPartEnd::kStopped;
  int handedTo = -1;
  int next = 0;  // the first later part whose first record end its reader has not met or passed

  std::atomic<bool> cancelled{false};
  std::thread thread;

  // The offset of the '>' of the part's first record end, once its thread has found it; nothing
  // when its text ended first or it was cancelled.
  void SetFirstEnd(std::optional<std::uint64_t> at);
  std::optional<std::uint64_t> WaitFirstEnd();

 private:
  std::mutex mutex_;
  std::condition_variable found_;
  bool known_ = false;
  std::optional<std::uint64_t> firstEnd_;
};

class AdifParts {
 public:
  AdifParts() = default;
  AdifParts(const AdifParts&) = delete;
  AdifParts& operator=(const AdifParts&) = delete;
  // Cancels the parts still read and waits for their threads.
  ~AdifParts();

  // Starts reading the parts after the first, when the data of `source` is long enough and can be
  // read more than once; the importing thread reads the first with `source`.
  void Start(const ImportTextSource& source, const AdifSplit& split, const ImportFilter& filter);

  // For the importing thread, at each of its record ends (the '>' at `offset`): the part to hand
  // over to, or -1. Parts whose first record end it passes are cancelled.
  int MeetAt(std::uint64_t offset) {
    if (offset < nextCut_) return -1;
    return Meet(next_, offset, true);
  }

  // Waits for the thread of the part handed over to and gives it to the importing thread, which
  // then meets the parts after it where that part's reader left off.
  AdifPart& TakeOver(int index);

 private:
  // Compares a record end at `offset` with the first record ends of the parts from `next` on,
  // moving `next` past those it passes: the part whose first record end it is, or -1.
  int Meet(int& next, std::uint64_t offset, bool cancelPassed);
  void Read(int index);
  void SetNext(int next);

  static constexpr std::uint64_t kNoCut = ~std::uint64_t{0};

  ImportFilter filter_;
  std::vector<std::unique_ptr<AdifPart>> parts_;
  int next_ = 0;
  std::uint64_t nextCut_ = kNoCut;  // the cut of parts_[next_]
};

}  // namespace carteo
