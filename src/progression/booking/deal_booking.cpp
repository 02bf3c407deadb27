#include "progression/booking/deal_booking.h"

#include "app/analytics/fa_module.h"
#include "app/persistence/save_and_load.h"
#include "progression/stars/star_awards.h"
#include "progression/statistics/statistics_booking.h"

namespace sol {
namespace {

// The stars the deal's statistics now earn, flagged, and queued for the menu.
std::vector<StarAward> bookStars(App& app, GameId game) {
  std::vector<StarAward> stars = flagEarnedStars(app.saved.gatheredData, game);
  std::vector<StarAward>& queue = app.menuView.starsToFly;
  queue.insert(queue.end(), stars.begin(), stars.end());
  return stars;
}

BookedDeal bookWonDeal(App& app, const FinishedDeal& deal) {
  BookedDeal booked{deal.game, {}, {}};
  if (deal.bonus != nullptr) booked.figures = calculateScore(app.saved, deal.game, *deal.bonus);
  onCompleteGameAddValue(app.saved, deal.game, true, booked.figures.bonusexperience);
  booked.stars = bookStars(app, deal.game);
  faGameWon(app, gameKey(deal.game));
  app.saved.currentTableConfiguration = {};
  saveGame(app.saved, app.documentsFolder);
  return booked;
}

}  // namespace

BookedDeal bookFinishedDeal(App& app, const FinishedDeal& deal) {
  if (deal.end == DealEnd::won) return bookWonDeal(app, deal);
  onCompleteGameAddValue(app.saved, deal.game, false, 0);
  return {deal.game, {}, bookStars(app, deal.game)};
}

}  // namespace sol
