#pragma once
// A long ADIF file read on every core. The bytes after the start are cut into parts at line starts;
// each part after the first is read by one of a few threads from its first record end on, and
// keeps the records that pass the filter's QSL-sent and date tests. There are many more parts than
// threads, and a thread that is done takes the next part, so a core that is slower (busy with other
// work) reads fewer of them. The reader before a part hands over only when one of its own record
// ends falls on that same '>': from there both read the same characters from the same state
// (nothing of a record outlives its end), so the part's records are those the reader before would
// have read. A record end that passes it instead (the cut fell inside a value that holds "<EOR>",
// inside the header, or after a Ctrl-Z that ends the file sooner) drops the part, and the reader
// before reads on. The range test and the store, which depend on every record before, stay with the
// importing thread, which goes through the kept records in file order.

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
  // size, a few megabytes each.
  std::vector<std::uint64_t> cuts;
};

// How the reading of a part ended.
enum class AdifPartEnd {
  kHandedOver,  // at the first record end of the later part `handedTo`
  kTextEnd,     // no tag was left
  kValueCut,    // the text ended inside a value
  kStopped,     // after a record end, with many records kept; the reader can read on
};

// One part after the first, with the reader that reads it. The thread that reads it owns it until
// it is done.
struct AdifPart {
  explicit AdifPart(std::uint64_t at) : cut(at) {}

  const std::uint64_t cut;  // the part begins after the first line feed at or after it
  std::unique_ptr<ByteReader> bytes;
  std::unique_ptr<ImportTextSource> source;
  std::unique_ptr<AdifReader> reader;
  AdifRecord rec;
  std::vector<AdifRecord> kept;  // in file order
  // Records the QSL-sent or date test left out: before each kept record, and in all.
  std::vector<int> leftOutBefore;
  int leftOut = 0;
  AdifPartEnd end = AdifPartEnd::kStopped;
  int handedTo = -1;
  int next = 0;  // the first later part whose first record end its reader has not met or passed

  std::atomic<bool> cancelled{false};

 private:
  friend class AdifParts;
  std::mutex firstEndMutex_;  // held while the first record end is searched
  bool searched_ = false;
  std::optional<std::uint64_t> firstEnd_;
  bool done_ = false;  // guarded by the parts' pool mutex
};

class AdifParts {
 public:
  AdifParts() = default;
  AdifParts(const AdifParts&) = delete;
  AdifParts& operator=(const AdifParts&) = delete;
  // Cancels the parts still read and waits for the threads.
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

  // Waits until the part handed over to is read, reading other parts meanwhile, and gives it to
  // the importing thread, which then meets the parts after it where that part's reader left off.
  AdifPart& TakeOver(int index);

 private:
  // Compares a record end at `offset` with the first record ends of the parts from `next` on,
  // moving `next` past those it passes: the part whose first record end it is, or -1.
  int Meet(int& next, std::uint64_t offset, bool cancelPassed);
  // The offset of the '>' of the part's first record end, searched by the first thread that asks;
  // nothing when the text ends first or the part was cancelled.
  std::optional<std::uint64_t> FirstEnd(AdifPart& part);
  void Read(int index);
  // The next part that no thread has taken, when it is not too far ahead of the importing thread;
  // -1 when there is none.
  int TakeNextLocked();
  // Reads the parts that may be taken, holding `lock` on the pool only between them, until `done()`
  // holds; waits for the pool to change when no part may be taken.
  template <typename Done>
  void ReadPartsUntil(std::unique_lock<std::mutex>& lock, Done done);
  // What each of the threads runs.
  void ReadParts();
  void SetNext(int next);

  static constexpr std::uint64_t kNoCut = ~std::uint64_t{0};

  ImportFilter filter_;
  // Opens the readers of the parts, one at a time: reading the importing thread's data the same
  // moment might not be safe.
  std::unique_ptr<ByteReader> opener_;
  std::mutex openerMutex_;
  std::vector<std::unique_ptr<AdifPart>> parts_;
  std::vector<std::thread> threads_;

  // The pool: which parts are taken and done, and how far ahead parts may be read.
  std::mutex poolMutex_;
  std::condition_variable poolChanged_;
  int taken_ = 0;    // the parts before it are taken
  int ahead_ = 0;    // parts from `reached_ + ahead_` on wait
  int reached_ = 0;  // the importing thread's `next_`
  bool stopping_ = false;

  int next_ = 0;
  std::uint64_t nextCut_ = kNoCut;  // the cut of parts_[next_]
};

}  // namespace carteo
