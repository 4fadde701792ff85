#pragma once
// What the card window does when a QSO comes in live: the status bar names the QSO and where it
// is printed, and the view goes to its page unless the user is looking around the page it shows.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "render/page_composer.h"

namespace carteo {

// After the user has scrolled a view, it stays where they put it for this long.
inline constexpr std::chrono::milliseconds kScrollRest = std::chrono::minutes(1);

// "Live QSO W1AW: card 2 of page 3."
std::string LiveQsoLine(std::string_view call, QsoPlace place);

// Whether a view goes to the page of a QSO that came in live, `sinceScroll` after the user last
// scrolled it; nothing when they never did.
bool FollowsLiveQso(std::optional<std::chrono::milliseconds> sinceScroll);

}  // namespace carteo
