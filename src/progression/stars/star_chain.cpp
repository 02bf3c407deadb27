#include "progression/stars/star_chain.h"

#include <cstddef>
#include <optional>

#include "app/analytics/fa_module.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"
#include "progression/stars/star_awards.h"

namespace sol {

namespace {

void handOver(StarChain& chain) {
  chain.expBar.animateExpBar();
  saveGame(chain.app.saved, chain.app.documentsFolder);
  chain.achievements.updateGCdata();
}

// After a flight: look for the next star, but only while the menu is still
// shown. The carousel keeps the scroll width its build gave it, which ends
// as far past the last card as it begins before the first.
void flightEnded(StarChain& chain) {
  chain.busy = {};
  if (chain.app.location != Location::mainMenu) return;
  checkForUnlocks(chain);
}

void flyStar(StarChain& chain, int star, const CarouselCard& card) {
  App& app = chain.app;
  const platform::DisplayObject target = card.stars[static_cast<std::size_t>(star - 1)];
  const platform::DisplayObject firstStar = card.stars[0];
  if (!app.menuView.menuScrollView || !app.menuView.menuScrollView->alive() || !target.alive() || !firstStar.alive()) {
    flightEnded(chain);
    return;
  }
  platform::DisplayObject image = newCommonImage(app, app.menuView.menuScrollView->content(), "hud_single_star_medium",
                                                 0.2 * app.layout.cW, 0.18 * app.layout.cH);
  image.setPosition(target.x(), 0.225 * app.layout.cH);
  image.setAlpha(0);
  chain.busy = image;
  app.sound.playSound("star_awarded");
  platform::TweenOptions options;
  options.time = 2000;
  options.onComplete = [&chain] { flightEnded(chain); };
  options.onCancel = [&chain] { flightEnded(chain); };
  chain.callbacks.to(
      image,
      platform::TweenTargets().x(target.x()).y(target.y()).width(firstStar.width()).height(firstStar.height()).alpha(1),
      options);
}

}  // namespace

void checkForUnlocks(StarChain& chain) {
  if (chain.busy.alive()) return;
  const std::optional<StarAward> award = nextPendingStar(chain.app.saved.gatheredData);
  if (!award) {
    handOver(chain);
    return;
  }
  // Set before the flight starts, so that a flight that ends at once cannot
  // award the same star again.
  chain.app.saved.gatheredData.games[award->game].stars[static_cast<std::size_t>(award->star - 1)] = true;
  animateStarGained(chain, award->star, award->game);
}

void animateStarGained(StarChain& chain, int star, GameId game) {
  App& app = chain.app;
  faStarGained(app.analytics, star, std::string(gameKey(game)));
  const std::optional<CarouselCard> card = findCarouselCard(chain.cards, game);
  if (!card || !app.menuView.menuScrollView || !app.menuView.menuScrollView->alive() || app.host == nullptr) {
    // No card to show it on: the star counts all the same, the next one follows.
    flightEnded(chain);
    return;
  }
  chain.busy = app.menuView.menuScrollView->content();
  const CarouselCard target = *card;
  scrollCarouselToCard(
      *app.menuView.menuScrollView, app.host->viewport().actualContentWidth, chain.callbacks, target.card,
      [&chain, star, target] { flyStar(chain, star, target); },
      [&chain] { chain.busy = {}; });  // a cancelled scroll ends the chain until it is started again
}

void StarChain::checkForUnlocks() { sol::checkForUnlocks(*this); }

}  // namespace sol
