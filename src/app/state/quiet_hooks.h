#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/state/app_links.h"
#include "records/table_configuration.h"

namespace sol {

// For logic without a display (the tool's deals, benchmarks, fuzzing): the
// calls a deal makes to analytics, audio and the screens go nowhere, and
// texts stay plain: no wrapping (one line each) and bare seconds.
class QuietHooks final : public SoundPlayer,
                         public ScreenNavigator,
                         public TextServices,
                         public UsageEvents,
                         public StartupServices,
                         public AdsStartup,
                         public SceneSteps {
 public:
  void playSound(const std::string&) override {}
  void playMusic(const std::string&) override {}
  void showOptions() override {}
  void clearMainScreen() override {}
  void updateTableViewFrame(TableConfiguration&, const std::string&) override {}
  void loadLocs(const std::string&) override {}
  std::string cutString(std::string_view text, std::size_t) override { return std::string(text) + "\n"; }
  std::string returnFormattedTime(int seconds) override { return std::to_string(seconds); }
  void faStartGame(const std::string&) override {}
  void loadMusicAndSounds() override {}
  void loadAnalytics() override {}
  void loadAds() override {}
  void manageNotifications() override {}
  const GameKnowledge& gameKnowledge() override { return games_; }
  LevelProgress getCurrentLevel() override { return {}; }
  void winCountUpStep() override {}
  void fireworksStep() override {}
  void animateExpBarSparkles() override {}

  AppLinks links() { return linksTo(*this); }

 private:
  GameKnowledge games_ = knowingNoGameRules();
};

}  // namespace sol
