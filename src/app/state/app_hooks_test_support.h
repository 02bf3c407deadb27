#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/app_links.h"
#include "records/table_configuration.h"

namespace sol::testing {

// Fakes of every call App makes into other modules, as functions a test may
// replace. By default each notes itself in a call list ("playMusic random"), so
// tests can see what was asked and in what order; the menu build and the
// start-up loaders do nothing, and the text functions stay plain.
struct AppHookFakes {
  // The recording functions keep a reference to `calls`, so the list must outlive this object and
  // every copy of its functions.
  explicit AppHookFakes(std::vector<std::string>& calls) {
    // `call` is captured by value because the parameter is gone once this helper returns.
    const auto noting = [&calls](std::string call) { return [&calls, call] { calls.push_back(call); }; };
    const auto notingWith = [&calls](std::string call) {
      return [&calls, call](const std::string& argument) { calls.push_back(call + " " + argument); };
    };
    faStartGame = notingWith("faStartGame");
    playMusic = notingWith("playMusic");
    playSound = notingWith("playSound");
    clearMainScreen = noting("clearMainScreen");
    // Notes the mode alone; the deal is neither recorded nor changed.
    updateTableViewFrame = [&calls](TableConfiguration&, const std::string& mode) {
      calls.push_back("updateTableViewFrame " + mode);
    };
    loadLocs = notingWith("loadLocs");
    // After the note, the answer is the default progress: level 1, ratio 0.
    getCurrentLevel = [&calls] {
      calls.push_back("getCurrentLevel");
      return LevelProgress{};
    };
    manageNotifications = noting("manageNotifications");
    winCountUpStep = noting("winCountUpStep");
    fireworksStep = noting("fireworksStep");
    animateExpBarSparkles = noting("animateExpBarSparkles");
  }

  std::function<void(const std::string& code)> faStartGame;
  std::function<void(const std::string& mode)> playMusic;
  std::function<void(const std::string& key)> playSound;
  std::function<void()> showOptions = [] {};
  std::function<void()> clearMainScreen;
  std::function<void(TableConfiguration& deal, const std::string& mode)> updateTableViewFrame;
  std::function<void(const std::string& languageCode)> loadLocs;
  std::function<std::string(std::string_view text, std::size_t lineBytes)> cutString =
      [](std::string_view text, std::size_t) { return std::string(text) + "\n"; };
  std::function<std::string(int seconds)> returnFormattedTime = [](int seconds) { return std::to_string(seconds); };
  std::function<void()> loadMusicAndSounds = [] {};
  std::function<void()> loadAnalytics = [] {};
  std::function<void()> loadAds = [] {};
  std::function<void()> manageNotifications;
  std::function<LevelProgress()> getCurrentLevel;
  // What a loaded save is checked against.
  GameKnowledge games = knowingNoGameRules();
  std::function<void()> winCountUpStep;
  std::function<void()> fireworksStep;
  std::function<void()> animateExpBarSparkles;
};

// The app's links, each call run by the fake of that name.
class AppFakeLinks final : public SoundPlayer,
                           public ScreenNavigator,
                           public TextServices,
                           public UsageEvents,
                           public StartupServices,
                           public AdsStartup,
                           public SceneSteps {
 public:
  explicit AppFakeLinks(AppHookFakes& fakes) : f(fakes) {}

  void playSound(const std::string& key) override { f.playSound(key); }
  void playMusic(const std::string& mode) override { f.playMusic(mode); }
  void showOptions() override { f.showOptions(); }
  void clearMainScreen() override { f.clearMainScreen(); }
  void updateTableViewFrame(TableConfiguration& deal, const std::string& mode) override {
    f.updateTableViewFrame(deal, mode);
  }
  void loadLocs(const std::string& code) override { f.loadLocs(code); }
  std::string cutString(std::string_view text, std::size_t lineBytes) override { return f.cutString(text, lineBytes); }
  std::string returnFormattedTime(int seconds) override { return f.returnFormattedTime(seconds); }
  void faStartGame(const std::string& code) override { f.faStartGame(code); }
  void loadMusicAndSounds() override { f.loadMusicAndSounds(); }
  void loadAnalytics() override { f.loadAnalytics(); }
  void loadAds() override { f.loadAds(); }
  void manageNotifications() override { f.manageNotifications(); }
  const GameKnowledge& gameKnowledge() override { return f.games; }
  LevelProgress getCurrentLevel() override { return f.getCurrentLevel(); }
  void winCountUpStep() override { f.winCountUpStep(); }
  void fireworksStep() override { f.fireworksStep(); }
  void animateExpBarSparkles() override { f.animateExpBarSparkles(); }

 private:
  AppHookFakes& f;
};

// The fakes with their call list, ready to make an App with:
// App app(random, noted.links()).
struct NotedAppHooks {
  NotedAppHooks() = default;
  // A copy's functions and forwarder would still refer to the source's list and hooks. Deleting
  // the copy also leaves the type without a move.
  NotedAppHooks(const NotedAppHooks&) = delete;
  NotedAppHooks& operator=(const NotedAppHooks&) = delete;

  AppLinks links() { return linksTo(fakeLinks); }

  // Declaration order matters: the list exists before `hooks` refers to it, and `hooks` before
  // `fakeLinks` does; destruction runs the other way.
  std::vector<std::string> hookCalls;
  AppHookFakes hooks{hookCalls};

 private:
  AppFakeLinks fakeLinks{hooks};
};

}  // namespace sol::testing
