#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/achievements/achievement_check.h"
#include "progression/levels/exp_bar_step.h"
#include "progression/stars/menu_cards.h"
#include "app/scene/rate_us_opener.h"
#include "app/scene/deal_starter.h"

namespace sol::testing {

// Fakes of what the award modules (stars, level-up, locked games, rate-us,
// the winning screen) call in others, as functions a test may replace. By
// default there are no carousel cards, and every other call notes itself in
// the call list ("startFreshGame GTYPE").
struct AwardHookFakes {
  explicit AwardHookFakes(std::vector<std::string>& calls) {
    animateExpBar = [&calls] { calls.push_back("animateExpBar"); };
    updateGCdata = [&calls] { calls.push_back("updateGCdata"); };
    startFreshGame = [&calls](const std::string& code) { calls.push_back("startFreshGame " + code); };
    showRateUsPopup = [&calls](const std::string& funct, const std::string& gameName) {
      calls.push_back("showRateUsPopup" + (funct.empty() ? "" : " " + funct) + (gameName.empty() ? "" : " " + gameName));
    };
  }

  std::function<std::vector<CarouselCard>()> list = [] { return std::vector<CarouselCard>{}; };
  std::function<void(GameId game)> markUnlocked = [](GameId) {};
  std::function<void()> animateExpBar;
  std::function<void()> updateGCdata;
  std::function<void(const std::string& code)> startFreshGame;
  std::function<void(const std::string& funct, const std::string& gameName)> showRateUsPopup;
};

// The award modules' links, each call run by the fake of that name.
class AwardFakeLinks final : public MenuCards,
                             public ExpBarStep,
                             public AchievementCheck,
                             public DealStarter,
                             public RateUsOpener {
 public:
  explicit AwardFakeLinks(AwardHookFakes& fakes) : f(fakes) {}

  std::vector<CarouselCard> list() const override { return f.list(); }
  void markUnlocked(GameId game) override { f.markUnlocked(game); }
  void animateExpBar() override { f.animateExpBar(); }
  void updateGCdata() override { f.updateGCdata(); }
  // Noted by the game's type code, the words the tests read.
  void startFreshGame(GameId game) override { f.startFreshGame(std::string(gameRows[gameIndex(game)].typeCode)); }
  void showRateUsPopup(const std::string& funct, std::optional<GameId> game) override {
    f.showRateUsPopup(funct, game ? std::string(gameKey(*game)) : std::string());
  }

 private:
  AwardHookFakes& f;
};

}  // namespace sol::testing
