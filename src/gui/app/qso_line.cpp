#include "app/qso_line.h"

#include "app/text_codec.h"
#include "base/fixed_text.h"

namespace carteo {

QString QsoListLine(const QsoRecord& r) {
  QString line = FromCp1252(TextOf(r.call));
  for (std::string_view field :
       {TextOf(r.date), TextOf(r.time), TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)}) {
    line += QLatin1Char('\t') + FromCp1252(field);
  }
  return line;
}

}  // namespace carteo
