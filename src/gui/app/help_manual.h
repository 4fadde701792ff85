#pragma once
// The user manual: an HTML page compiled into the program, opened in the desktop's web browser
// from a copy in the user's data folder, at the part that explains a command.

#include <QString>

#include "base/message_sink.h"

namespace carteo {

// The part of the manual that explains `command`; empty for its beginning.
QString HelpAnchor(int command);
// Writes the manual's copy when it is missing or differs; its path, or empty with the reason.
QString ManualFile(QString* error);
// Opens the manual at `anchor`; a failure is told to the user.
bool OpenManual(const QString& anchor, MessageSink& messages);

}  // namespace carteo
