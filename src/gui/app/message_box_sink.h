#pragma once
// Messages of the program go to a modal message box with a warning icon and an OK button, over the
// window that is in front; on a platform that shows no windows, to standard error.

#include <QPointer>
#include <QWidget>

#include "base/message_sink.h"

namespace carteo {

class MessageBoxSink : public MessageSink {
 public:
  void Show(std::string_view text) override;
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
};

}  // namespace carteo
