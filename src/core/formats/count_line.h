#pragma once
// The import dialog's count line: a sink that shows one text at once, and the three wordings in
// which the importers show the QSO count.

#include <string>
#include <string_view>
#include <vector>

namespace carteo {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void SetText(std::string_view text) = 0;
};

// Keeps every text, for tests.
class RecordingProgress : public ProgressSink {
 public:
  void SetText(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// The three wordings differ in padding and full stop; each is kept byte for byte because batch runs
// print them and scripts read them.
enum class CountWording {
  kInMemory,        // "%d QSOs in memory."
  kInFile,          // "%3d QSOs in file."
  kInMemoryPadded,  // "%3d QSOs in memory"
};

// Shows the count once, without allocating.
void ShowCount(ProgressSink& sink, CountWording wording, int count);

// Shows the count after every record of a file: the text is made again only when the count has
// changed, which in a long, filtered log is seldom.
class CountLine {
 public:
  CountLine(ProgressSink& sink, CountWording wording) : sink_(sink), wording_(wording) {}
  void Show(int count);

 private:
  ProgressSink& sink_;
  CountWording wording_;
  int count_ = 0;
  std::size_t length_ = 0;  // 0 until the first Show
  char text_[64] = {};
};

}  // namespace carteo
