/*
 * Builds a line from the record's field texts, each converted from Windows-1252, with a tab before
 * every field but the first.
 */
#include "app/qso_line.h"

#include "app/text_codec.h"

namespace carteo {

QString QsoListLine(const QsoRecord& r) {
  const auto fields = FieldTexts(r);
  QString line = FromCp1252(fields[0]);
  for (std::size_t i = 1; i < fields.size(); ++i) line += QLatin1Char('\t') + FromCp1252(fields[i]);
  return line;
}

}  // namespace carteo
