#include "live/live_sources_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "app/text_codec.h"
#include "base/message_sink.h"

namespace carteo {

LiveSourcesDialog::LiveSourcesDialog(QWidget* parent, const LiveSources& sources,
                                     MessageSink& messages, Starter start, const QString& report)
    : QDialog(parent), messages_(messages), start_(std::move(start)) {
  setWindowTitle(tr("Live Sources"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Take QSOs from")), 0, 0);
  grid->addWidget(new QLabel(tr("Address")), 0, 1);
  grid->addWidget(new QLabel(tr("Port")), 0, 2);
  // The names are indexed by Index(kind), so their order must follow LiveSourceKind's enum order,
  // as rows_ does.
  const QString names[] = {tr("WSJT-X, JTDX, MSHV"), tr("ADIF over UDP"),
                           tr("N1MM Logger+, fldigi")};
  // Rows are made only for the kinds in `sources`, while sources() reads a row for every kind of
  // DefaultLiveSources, so `sources` is expected to hold each of those kinds.
  for (const LiveSource& s : sources) {
    Row& row = rows_[Index(s.kind)];
    // Grid row 0 holds the headings, so the kind at index 0 goes on grid row 1.
    const int line = static_cast<int>(Index(s.kind)) + 1;
    row.on = new QCheckBox(names[Index(s.kind)]);
    row.on->setChecked(s.on);
    row.address = new QLineEdit(QString::fromStdString(s.address));
    row.address->setToolTip(
        tr("127.0.0.1 for this computer, a multicast group such as 224.0.0.73 "
           "to join, or 0.0.0.0 for every network"));
    row.port = new QSpinBox;
    // Port 0 cannot be chosen; the box keeps to 1 through 65535.
    row.port->setRange(1, 65535);
    row.port->setValue(s.port);
    grid->addWidget(row.on, line, 0);
    grid->addWidget(row.address, line, 1);
    grid->addWidget(row.port, line, 2);
    // Only the address and the check box feed the warning, so the port box needs no connection.
    connect(row.address, &QLineEdit::textChanged, this, &LiveSourcesDialog::UpdateWarning);
    connect(row.on, &QCheckBox::toggled, this, &LiveSourcesDialog::UpdateWarning);
  }
  warning_ = new QLabel(tr("Listening at 0.0.0.0, anyone on the network can add QSOs."));
  warning_->setObjectName(QStringLiteral("anyAddressWarning"));
  warning_->setWordWrap(true);
  report_ = new QLabel(report);
  report_->setObjectName(QStringLiteral("liveReport"));
  // With an empty report the label takes no room at all.
  report_->setVisible(!report.isEmpty());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &LiveSourcesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LiveSourcesDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(warning_);
  layout->addWidget(report_);
  layout->addWidget(buttons);
  // Gives the warning its first state; the connections above fire only on later edits.
  UpdateWarning();
}

LiveSources LiveSourcesDialog::sources() const {
  LiveSources out = DefaultLiveSources();
  for (LiveSource& s : out) {
    const Row& row = rows_[Index(s.kind)];
    s.on = row.on->isChecked();
    s.address = row.address->text().trimmed().toStdString();
    s.port = row.port->value();
  }
  return out;
}

void LiveSourcesDialog::accept() {
  for (const LiveSource& s : sources()) {
    // Sources that are turned off are checked too. The first bad address stops the loop, names its
    // source and takes the focus; later ones are not checked.
    if (IsIpv4Address(s.address)) continue;
    messages_.Show("Please enter an IPv4 address such as 127.0.0.1 for " +
                   std::string(TraitsOf(s.kind).name) + ".");
    rows_[Index(s.kind)].address->setFocus();
    return;
  }
  // Set before start_ runs, so it stays true even when the start reports problems, and Cancel then
  // knows to bring back the sources of before.
  tried_ = true;
  const std::vector<LiveStartProblem> problems = start_(sources());
  if (!problems.empty()) {
    QStringList lines;
    for (const LiveStartProblem& p : problems) lines << p.text;
    messages_.Show(ToCp1252(lines.join(QLatin1Char('\n'))));
    // The focus goes to the port of the first source that failed.
    rows_[Index(problems.front().kind)].port->setFocus();
    return;
  }
  // The dialog closes as Accepted only when every source started.
  QDialog::accept();
}

void LiveSourcesDialog::UpdateWarning() {
  bool any = false;
  for (const LiveSource& s : sources()) any = any || (s.on && s.address == kAnyAddress);
  warning_->setVisible(any);
}

}  // namespace carteo
