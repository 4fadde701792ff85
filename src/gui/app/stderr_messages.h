#pragma once
// Messages of batch runs go to standard error, one a line, converted for the terminal.

#include <cstdio>

#include "app/text_codec.h"
#include "base/message_sink.h"

namespace carteo {

class StderrMessages : public MessageSink {
 public:
  void Show(std::string_view text) override {
    std::fprintf(stderr, "%s\n", FromCp1252(text).toLocal8Bit().constData());
    ++count;
  }
  int count = 0;
};

}  // namespace carteo
