#pragma once
// The list of entities without a forwarding QSL bureau that the program carries.

#include "formats/bureau.h"

namespace carteo {

NoBureauList ReadNoBureauList();

}  // namespace carteo
