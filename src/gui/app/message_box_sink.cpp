#include "app/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "app/doc_template.h"
#include "app/text_codec.h"

namespace carteo {

void MessageBoxSink::Show(std::string_view text) {
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = parent_;
  QMessageBox box(QMessageBox::Warning, FromCp1252(kAppTitle), FromCp1252(text), QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace carteo
