#pragma once
// Writes a card template as a template file: one "key=value" line per row, CR LF line ends, and
// the closing "**END**" line.

#include <string>

#include "model/card_template.h"

namespace carteo {

std::string WriteTemplateText(const CardTemplate& card);

}  // namespace carteo
