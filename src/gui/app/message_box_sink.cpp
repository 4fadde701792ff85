#include "app/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/doc_template.h"
#include "app/prompts.h"
#include "app/text_codec.h"

namespace carteo {

void MessageBoxSink::Show(std::string_view text) {
  // Where no one sees a window, the message box would wait for ever: the message goes where a
  // script sees it.
  if (!PlatformShowsWindows()) {
    std::fprintf(stderr, "carteo: %s\n", FromCp1252(text).toLocal8Bit().constData());
    return;
  }
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = parent_;
  QMessageBox box(QMessageBox::Warning, FromCp1252(kAppTitle), FromCp1252(text), QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace carteo
