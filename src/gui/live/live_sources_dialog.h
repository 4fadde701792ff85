#pragma once
// QSOs > Live Sources: per source a check box that turns it on, the address it listens at and its
// port. A warning shows while an address is 0.0.0.0, at which anyone on the network can add QSOs.

#include <QDialog>
#include <array>

#include "app/live_sources.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace carteo {

class MessageSink;

class LiveSourcesDialog : public QDialog {
  Q_OBJECT

 public:
  LiveSourcesDialog(QWidget* parent, const LiveSources& sources, MessageSink& messages);

  // The values shown now.
  LiveSources sources() const;
  QCheckBox* onBox(LiveSourceKind kind) const { return rows_[Index(kind)].on; }
  QLineEdit* addressEdit(LiveSourceKind kind) const { return rows_[Index(kind)].address; }
  QSpinBox* portBox(LiveSourceKind kind) const { return rows_[Index(kind)].port; }
  QLabel* warning() const { return warning_; }

  // Keeps the dialog open, with a message, while an address is no IPv4 address.
  void accept() override;

 private:
  struct Row {
    QCheckBox* on = nullptr;
    QLineEdit* address = nullptr;
    QSpinBox* port = nullptr;
  };
  static std::size_t Index(LiveSourceKind kind) { return static_cast<std::size_t>(kind); }
  void UpdateWarning();

  MessageSink& messages_;
  std::array<Row, 3> rows_;
  QLabel* warning_ = nullptr;
};

}  // namespace carteo
