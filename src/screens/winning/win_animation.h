#pragma once

#include <string_view>

#include "screens/winning/win_sequence.h"

namespace sol {

// The card animations between a won deal and its winning screen.
inline constexpr std::array<std::string_view, 4> kWinAnimations{"falling", "shield", "pointsScatter", "scatter"};

// Starts the win sequence of the deal in play: marks the win animation as the location, shows every
// card's shadow, scores the cards left in the columns, has the whole win
// booked in one save (the deal is closed from here), and plays one of the
// animations drawn at random (montana's 40 cards only fall or form the
// shield), which opens the winning screen. `kind` does not matter. A second
// call, while the deal is closed, does nothing.
void showWinningAnimation(WinSequence& sequence, std::string_view kind);

// Draws the animation of a won deal of `game`.
std::string_view chooseWinAnimation(platform::RandomSource& random, std::optional<GameId> game);

// Runs one animation by name on the card pictures; its end opens the
// winning screen unless the table left the win animation meanwhile.
void playWinAnimation(WinSequence& sequence, std::string_view name);

// Scores the cards still in the columns as if they had gone to the
// foundations: one run per 13 cards (rounded up) in the one- and two-suit
// spiders, one card at a time elsewhere.
void addScoreForCardsLeft(App& app);

}  // namespace sol
