#pragma once

#include <iosfwd>
#include <string_view>

namespace sol {

// Where the player is; screens and timers act only in their own place.
enum class Location {
  loading,        // before the menu exists (the saves may not be read yet)
  mainMenu,       // the carousel of games
  game,           // a deal on the table
  winAnimation,   // the cards fly off after a win
  winningScreen,  // the results after a win
};

// The name usage events carry ("", "main", "ingame", "endanim", "winningScreen").
std::string_view locationName(Location where);

// Test failures print the name.
std::ostream& operator<<(std::ostream& out, Location where);

}  // namespace sol
