/*
 * Sends a finished deal down one of two paths: a win is scored, counted, reported, cleared and
 * saved, while any other end only reaches the statistics and returns zero figures.
 */
#include "progression/booking/deal_booking.h"

#include "app/analytics/fa_module.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_state.h"
#include "progression/statistics/statistics_booking.h"

namespace sol {
namespace {

BookedDeal bookWonDeal(const DealBooks& books, const FinishedDeal& deal) {
  BookedDeal booked{deal.game, {}};
  if (deal.bonus != nullptr) booked.figures = calculateScore(books.saved, deal.game, *deal.bonus);
  onCompleteGameAddValue(books.saved, deal.game, true, booked.figures.bonusexperience);
  faGameWon(books.analytics, gameKey(deal.game));
  // The deal is cleared only after `calculateScore` has read it, and before the save, so that the
  // file never holds the win together with a deal still open.
  books.saved.currentTableConfiguration = {};
  saveGame(books.saved, books.folder);
  return booked;
}

}  // namespace

DealBooks booksOf(App& app) {
  return {app.saved, app.documentsFolder, app.analytics};
}

BookedDeal bookFinishedDeal(const DealBooks& books, const FinishedDeal& deal) {
  if (deal.end == DealEnd::won) return bookWonDeal(books, deal);
  onCompleteGameAddValue(books.saved, deal.game, false, 0);
  return {deal.game, {}};
}

}  // namespace sol
