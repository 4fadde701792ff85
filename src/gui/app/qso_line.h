#pragma once
// A QSO as carteo --list prints it: the six fields separated by tabs.

#include <QString>

#include "model/qso_record.h"

namespace carteo {

QString QsoListLine(const QsoRecord& r);

}  // namespace carteo
