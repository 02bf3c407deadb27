#pragma once

// Every deal that leaves the table is booked here, once, in one step; the
// screens show what it returns and book nothing themselves.

#include "app/analytics/analytics_state.h"
#include "app/state/save_folder.h"
#include "app/state/saved_document.h"
#include "registry/game_list.h"
#include "progression/bonus/bonus_row.h"
#include "progression/bonus/calculate_score.h"

namespace sol {

struct App;

// How the deal in play left the table. A deal that can no longer be won is
// left like any other (a restart, another game from the menu), so a lost
// deal is booked as abandoned.
enum class DealEnd { won, abandoned };

struct FinishedDeal {
  GameId game = GameId::klondikeMedium;
  DealEnd end = DealEnd::abandoned;
  // The game's end-of-deal bonus; a won deal without one scores nothing.
  const BonusRow* bonus = nullptr;
};

// What the screens show of a booked deal: the won deal's figures, zeros
// for an abandoned one. The stars its statistics now earn are awarded by
// the menu's chain, which flags each as it flies in.
struct BookedDeal {
  GameId game = GameId::klondikeMedium;
  WinResult figures;
};

// What a booking writes to: the player's records and their folder, and the
// usage events.
struct DealBooks {
  SavedDocument& saved;
  const SaveFolder& folder;
  const AnalyticsState& analytics;
};

// The books of the running app.
DealBooks booksOf(App& app);

// Books the deal in play as it ended.
// Won: its result and best score, the win, its bonus experience (no
// ceiling) and its play time; the "won" event; the deal is cleared, so that
// nothing can continue or book it again, and all of it is saved in one
// write.
// Abandoned: the play time not booked yet, nothing else; it does not save
// (the next redraw or the close does).
BookedDeal bookFinishedDeal(const DealBooks& books, const FinishedDeal& deal);

}  // namespace sol
