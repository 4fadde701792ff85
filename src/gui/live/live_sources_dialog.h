#pragma once
// QSOs > Live Sources: per source a check box that turns it on, the address it listens at and its
// port. A warning shows while an address is 0.0.0.0, at which anyone on the network can add QSOs.
// OK starts the sources chosen; one that can't start (a port that another program holds) is named
// and the dialog stays open. Below, what the live sources brought so far.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "app/live_sources.h"
#include "live/live_listener.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace carteo {

class MessageSink;

class LiveSourcesDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts the sources given; what could not start.
  using Starter = std::function<std::vector<LiveStartProblem>(const LiveSources&)>;

  // `report`: what the live sources brought so far, one line each; none is shown when empty.
  LiveSourcesDialog(QWidget* parent, const LiveSources& sources, MessageSink& messages,
                    Starter start, const QString& report);

  // The values shown now.
  LiveSources sources() const;
  QCheckBox* onBox(LiveSourceKind kind) const { return rows_[Index(kind)].on; }
  QLineEdit* addressEdit(LiveSourceKind kind) const { return rows_[Index(kind)].address; }
  QSpinBox* portBox(LiveSourceKind kind) const { return rows_[Index(kind)].port; }
  QLabel* warning() const { return warning_; }
  QLabel* report() const { return report_; }
  // Whether OK has tried to start sources, so that Cancel must bring back those of before.
  bool tried() const { return tried_; }

  // Keeps the dialog open, with a message, while an address is no IPv4 address or a source can't
  // start.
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
  Starter start_;
  std::array<Row, 3> rows_;
  QLabel* warning_ = nullptr;
  QLabel* report_ = nullptr;
  bool tried_ = false;
};

}  // namespace carteo
