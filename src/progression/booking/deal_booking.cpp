#include "progression/booking/deal_booking.h"

#include "app/analytics/fa_module.h"
#include "app/persistence/save_and_load.h"
#include "progression/statistics/statistics_booking.h"

namespace sol {
namespace {

BookedDeal bookWonDeal(App& app, const FinishedDeal& deal) {
  BookedDeal booked{deal.game, {}};
  if (deal.bonus != nullptr) booked.figures = calculateScore(app.saved, deal.game, *deal.bonus);
  onCompleteGameAddValue(app.saved, deal.game, true, booked.figures.bonusexperience);
  faGameWon(app, gameKey(deal.game));
  app.saved.currentTableConfiguration = {};
  saveGame(app.saved, app.documentsFolder);
  return booked;
}

}  // namespace

BookedDeal bookFinishedDeal(App& app, const FinishedDeal& deal) {
  if (deal.end == DealEnd::won) return bookWonDeal(app, deal);
  onCompleteGameAddValue(app.saved, deal.game, false, 0);
  return {deal.game, {}};
}

}  // namespace sol
