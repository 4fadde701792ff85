#pragma once
// The bands of ADIF's band enumeration, by frequency: a log that gives a QSO's frequency and no
// band still gets the band that cards and exports show.

#include <string_view>

namespace carteo {

// The ADIF band name ("20m", "70cm", "submm") of a frequency in megahertz written as a decimal
// number ("14.074", "7.0255"), read the same in every locale. A band's lower and upper edges both
// belong to it. Empty for a frequency outside every band and for a text that is not a number.
std::string_view BandOfFrequency(std::string_view megahertz);

}  // namespace carteo
