#include "progression/levelup/level_up.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/analytics/fa_module.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/popup/popup.h"
#include "progression/levels/levels.h"

namespace sol {

namespace {

constexpr int kSwings = 15;
constexpr double kSwingMs = 25;
constexpr double kFallMs = 750;

std::string titleKey(const std::string& key) { return "TXT_INFO_HEADER_" + upperKey(key); }

// The card (1-based carousel position) of the last game a level opens.
std::optional<CarouselCard> cardOpenedAt(const LevelUp& levelUp, int level) {
  // Level 1 is excluded first, because the comparison needs the level before it.
  if (level < 2 || level > kLevelCount || gamesOpenAtLevel(level) <= gamesOpenAtLevel(level - 1)) {
    return std::nullopt;
  }
  const std::vector<CarouselCard> cards = levelUp.cards.list();
  std::size_t position = static_cast<std::size_t>(gamesOpenAtLevel(level));
  // A leading continue card shifts the games by one: level 2 opens the fourth game, which then is
  // the fifth card.
  if (!cards.empty() && cards.front().funct == "continue") ++position;
  if (position > cards.size()) return std::nullopt;
  return cards[position - 1];
}

// The game the level opens, or none when its card is already open.
std::optional<GameId> gameOpenedAt(const LevelUp& levelUp, int level) {
  const std::optional<CarouselCard> card = cardOpenedAt(levelUp, level);
  if (!card || card->isUnlocked || !card->lock.alive()) return std::nullopt;
  return card->game;
}

std::string bodyText(const App& app, int level, std::optional<GameId> game) {
  std::string body = app.locs.displayString("TXT_LEVELUP_BODY") + std::to_string(level) + ".";
  if (game) {
    body += app.locs.displayString("TXT_LEVELUP_BODY_2") +
            app.locs.displayString(titleKey(std::string(gameKey(*game))));
  }
  return body;
}

void barGoesOn(LevelUp& levelUp) { levelUp.expBar.animateExpBar(); }

void cutShort(LevelUp& levelUp) {
  levelUp.app.sound.playSound("lock_unlocked");
  barGoesOn(levelUp);
}

// The padlock leaves the carousel for a layer of its own over everything
// and drops below the screen.
void fall(LevelUp& levelUp, platform::DisplayObject lock) {
  App& app = levelUp.app;
  if (!lock.alive()) {
    cutShort(levelUp);
    return;
  }
  if (app.layers.popupsOverlayGroup.alive()) removePopupLayer(app, app.layers.popupsOverlayGroup);
  // Worked out before the insert below, which changes the parent that the lock's x and y are
  // measured from.
  const platform::Point onScreen = lock.parent().localToContent({lock.x(), lock.y()});
  platform::DisplayObject layer = app.host->stage().newGroup();
  app.layers.popupsOverlayGroup = layer;
  layer.insert(lock);
  lock.setPosition(onScreen.x, onScreen.y);
  platform::TweenOptions options;
  options.time = kFallMs;
  // Driven by a tween of its own, so that a popup that replaces the padlock's
  // layer meanwhile cannot stop the bar from going on.
  options.onComplete = [&levelUp, layer] {
    removePopupLayer(levelUp.app, layer);
    barGoesOn(levelUp);
  };
  options.onCancel = [&levelUp] { cutShort(levelUp); };
  const double startY = onScreen.y;
  // A tenth of the height past the bottom: 1100 on a screen 1000 high.
  const double endY = 1.1 * app.host->viewport().actualContentHeight;
  levelUp.callbacks.value(
      {}, startY, endY,
      [lock](double y) mutable {
        if (lock.alive()) lock.setY(y);
      },
      std::move(options));
}

// One swing of the padlock by 0.2 of its width; the direction alternates,
// starting to the left, until the swings are used up.
void swing(LevelUp& levelUp, platform::DisplayObject lock, std::shared_ptr<int> shakesLeft, double direction) {
  // Half a swing: the padlock moves between 0.1 of its width right and 0.1 left of its place.
  const double step = 0.1 * lock.width();
  if (*shakesLeft <= 0) {
    // The last swing went the other way and ended `step` off the place.
    lock.setX(lock.x() + direction * step);
    fall(levelUp, lock);
    return;
  }
  // One counter is shared by the whole chain, as each swing hands the same pointer to the next.
  --*shakesLeft;
  platform::TweenOptions options;
  options.time = kSwingMs;
  options.delta = true;
  options.onComplete = [&levelUp, lock, shakesLeft, direction] { swing(levelUp, lock, shakesLeft, -direction); };
  options.onCancel = [&levelUp] { cutShort(levelUp); };
  levelUp.callbacks.to(lock, platform::TweenTargets().x(direction * 2 * step), std::move(options));
}

void shakeOff(LevelUp& levelUp, platform::DisplayObject lock) {
  levelUp.app.sound.playSound("lock_unlocked");
  if (!lock.alive()) {
    barGoesOn(levelUp);
    return;
  }
  // From 0.1 of the width to the right, an odd 15 swings end 0.1 to the left, after 15 x 25 = 375
  // ms.
  lock.setX(lock.x() + 0.1 * lock.width());
  swing(levelUp, lock, std::make_shared<int>(kSwings), -1);
}

}  // namespace

std::string returnGameName(const LevelUp& levelUp, int level) {
  const std::vector<CarouselCard> cards = levelUp.cards.list();
  const auto position = static_cast<std::size_t>(gamesOpenAtLevel(level));
  if (position > cards.size()) return "";
  return titleKey(cards[position - 1].funct);
}

LevelUpPopup showLevelUpPopup(LevelUp& levelUp, int level) {
  App& app = levelUp.app;
  faGainedLevel(app.analytics, level);
  const int gameNumber = gamesOpenAtLevel(level);
  const std::optional<GameId> game = gameOpenedAt(levelUp, level);

  const PopupFrame popup = openPopup(app, 0.6 * app.layout.cH, 0.6 * app.layout.cH);
  app.sound.playSound("level_up");
  DisplayText header = addPopupHeader(app, popup, app.locs.displayString("TXT_LEVELUP_HEADER") + std::to_string(level),
                                      app.textSizes.basicHeaderSize);
  DisplayText body = addPopupBody(app, popup, bodyText(app, level, game), 30, app.textSizes.bigBodySize);

  ButtonOptions ok;
  ok.sequence = "button_wide_green";
  ok.label = app.locs.displayString("TXT_BUTTON_OK");
  ok.lift = 0.8;
  ok.funct = game ? std::string(gameKey(*game)) : std::string();
  ok.action = [&levelUp, gameNumber, game] {
    closePopupAfter(levelUp.app, 10);
    if (game) {
      animateLevelUnlock(levelUp, gameNumber, *game);
    } else {
      barGoesOn(levelUp);
    }
  };
  PopupButton button = addPopupButton(app, popup, ok);
  return {popup, std::move(header), std::move(body), std::move(button)};
}

void animateLevelUnlock(LevelUp& levelUp, int /*gameNumber*/, GameId game) {
  App& app = levelUp.app;
  const std::optional<CarouselCard> card = findCarouselCard(levelUp.cards, game);
  levelUp.cards.markUnlocked(game);
  // The list form: GCC 12 warns of a null write in the one-value insert here.
  app.unlockedGames.insert(app.unlockedGames.begin(), {game});
  saveGame(app.saved, app.documentsFolder);
  if (!card || !app.menuView.menuScrollView || !app.menuView.menuScrollView->alive()) {
    barGoesOn(levelUp);
    return;
  }
  const platform::DisplayObject lock = card->lock;
  scrollCarouselToCard(
      *app.menuView.menuScrollView, app.host->viewport().actualContentWidth, levelUp.callbacks, card->card,
      [&levelUp, lock] { shakeOff(levelUp, lock); }, [&levelUp] { cutShort(levelUp); });
}

void LevelUp::showLevelUpPopup(int level) { sol::showLevelUpPopup(*this, level); }

}  // namespace sol
