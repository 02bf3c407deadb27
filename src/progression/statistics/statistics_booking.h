#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/state/saved_document.h"

namespace sol {

// Books a finished (won) or abandoned deal of the game in the statistics: a
// win, the bonus experience (no ceiling), and the play time of the deal in
// play that is not booked yet (the deal then counts it as booked). Does not
// save.
void onCompleteGameAddValue(SavedDocument& saved, GameId game, bool won, std::optional<int> experience);

struct FavouriteGames {
  std::string favfunct = "-";  // most-dealt game, "-" while none was dealt
  std::string favid = "TXT_NONE_SYMBOL";
  std::string winfunct = "-";  // most-won game, "-" while none was won
  std::string winid = "TXT_NONE_SYMBOL";
};

// The most-played and the most-won game. Games are visited in menu order; a
// tie leaves the title with the game met first.
FavouriteGames returnFavouriteAndWinningGame(const Statistics& statistics);

}  // namespace sol
