#pragma once
// The contact messages of N1MM Logger+ and fldigi: one XML document a datagram. <contactinfo> is a
// new QSO, <contactreplace> edits the QSO whose <ID> it names, <contactdelete> removes it. The
// fields taken: <call>, <timestamp> "YYYY-MM-DD HH:MM:SS" in UTC, <txfreq> in tens of Hz as N1MM
// writes it (fldigi writes Hz, and no <contestname>), <mode>, <snt> the report sent and <power>;
// they become an ADIF record's QSO_DATE, TIME_ON, FREQ, MODE, RST_SENT and TX_PWR. The QSO keeps
// besides <name>, <gridsquare>, <qth>, <rcv>, <exchange1>, <contestname>, <operator>, <mycall>,
// <comment> and <rxfreq> as its fields.

#include <QByteArray>
#include <optional>

#include "store/live_intake.h"

namespace carteo {

// The longest document taken: a UDP datagram's largest payload.
inline constexpr qsizetype kMaxContactXml = 65507;

struct ContactXmlResult {
  LiveRefusal refusal = LiveRefusal::kNone;
  // Nothing for a well-formed document of another kind (N1MM's radio, spot and score messages
  // share the port): it is ignored, not refused.
  std::optional<LiveUpdate> update;
};

ContactXmlResult DecodeContactXml(const QByteArray& datagram);

}  // namespace carteo
