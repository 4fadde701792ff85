#pragma once
// The fields of an ADIF record as the format counts them: <NAME:LENGTH[:TYPE]>, then LENGTH bytes
// whatever they are. The word scanner (AdifReader) reads a card's six texts the way stored logs
// have always been read, skipping the bytes from 0x80 up without counting them; the fields that a
// QSO keeps besides are read again from the record's bytes here, so that a name in UTF-8 or
// Windows-1252 arrives whole.

#include <string_view>

#include "model/qso_fields.h"

namespace carteo {

// Sets in `fields` the values of the fields of the table that the bytes of one record carry, each
// as UTF-8 (Utf8FromLogText); other fields are passed over by their length, so a '<' inside a
// value starts no tag. A value declared longer than the bytes left is cut there. Nothing outside
// `record` is read.
void ReadAdifRecordFields(std::string_view record, QsoFields& fields);

}  // namespace carteo
