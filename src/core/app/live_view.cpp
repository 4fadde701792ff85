/*
 * Builds a live QSO's status-bar line and decides whether a view jumps to its page.
 */
#include "app/live_view.h"

namespace carteo {

std::string LiveQsoLine(std::string_view call, QsoPlace place) {
  std::string line = "Live QSO ";
  line += call;
  line += ": card ";
  line += std::to_string(place.card);
  line += " of page ";
  line += std::to_string(place.page);
  line += '.';
  return line;
}

bool FollowsLiveQso(std::optional<std::chrono::milliseconds> sinceScroll) {
  // A scroll 59 s ago keeps the view where it is; at exactly one minute it follows again.
  return !sinceScroll || *sinceScroll >= kScrollRest;
}

}  // namespace carteo
