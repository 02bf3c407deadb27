/*
 * Maps each location to its event name, and to a readable form for streams.
 */
#include "app/state/location.h"

#include <ostream>

namespace sol {

std::string_view locationName(Location where) {
  switch (where) {
    case Location::loading: return "";
    case Location::mainMenu: return "main";
    case Location::game: return "ingame";
    case Location::winAnimation: return "endanim";
    case Location::winningScreen: return "winningScreen";
  }
  return "";
}

std::ostream& operator<<(std::ostream& out, Location where) {
  const std::string_view name = locationName(where);
  // `loading` has an empty event name, which would print as nothing in a failure message.
  return out << (name.empty() ? std::string_view("loading") : name);
}

}  // namespace sol
