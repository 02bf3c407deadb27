/*
 * Runs AppServices on a headless platform with an app whose links lead back to the services under
 * test. It covers the refusal of calls before binding, their effect on the bound app, the dropping
 * of music requests during a hold, and the refusal of a wrong app.
 */
#include "app/boot/app_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/boot/test_app_support.h"
#include "app/state/app_state.h"
#include "app/texts/localization_loader.h"

namespace sol {
namespace {

// An app made with the services as its own links and fakes for the rest,
// the way the game makes one; bound only when a test says so.
struct ServedApp : testing::NotedAppHooks {
  ServedApp() : run(testing::headlessOptions()), services(run.platform()) {}

  // Puts the services into four of the seven links and keeps the fakes for screens, ads and scene.
  AppLinks servedLinks() {
    const AppLinks fakes = links();
    return AppLinks{services, fakes.screens, services, services, services, fakes.ads, fakes.scene};
  }

  std::size_t plays() {
    const auto& calls = run.fakeAudio().calls();
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.what == "play"; }));
  }

  platform::headless::Headless run;
  AppServices services;
  // Declared last because its links refer to services, which in turn needs the platform of run.
  App app{run.platform(), servedLinks()};
};

TEST(AppServices, RefusesEveryCallBeforeItIsBound) {
  const std::vector<std::pair<std::string, std::function<void(AppServices&)>>> calls{
      {"playSound", [](AppServices& s) { s.playSound("card_tap"); }},
      {"playMusic", [](AppServices& s) { s.playMusic("main"); }},
      {"loadLocs", [](AppServices& s) { s.loadLocs("en"); }},
      {"cutString", [](AppServices& s) { s.cutString("a b", 1); }},
      {"returnFormattedTime", [](AppServices& s) { s.returnFormattedTime(61); }},
      {"faStartGame", [](AppServices& s) { s.faStartGame("KLONDIKE"); }},
      {"loadMusicAndSounds", [](AppServices& s) { s.loadMusicAndSounds(); }},
      {"loadAnalytics", [](AppServices& s) { s.loadAnalytics(); }},
      {"manageNotifications", [](AppServices& s) { s.manageNotifications(); }},
  };
  ServedApp served;
  // The nine calls share one unbound object, so a call that got through would show as a missing
  // throw or in the play count below.
  for (const auto& [name, call] : calls) {
    EXPECT_THROW(call(served.services), std::logic_error) << name;
  }
  EXPECT_EQ(served.plays(), 0U);
}

TEST(AppServices, AnswersOnTheAppItIsBoundTo) {
  ServedApp served;
  served.services.bindTo(served.app);

  served.services.loadLocs("pl");
  const auto resources = served.run.platform().storage().resourceDirectory();
  const std::string key = "TXT_SETTINGS";
  EXPECT_EQ(served.app.locs.displayString(key), loadLocalization(resources, Language::Polish).displayString(key));
  // Differing from the English text shows that the Polish table was really chosen, and that the
  // key does not read the same in both.
  EXPECT_NE(served.app.locs.displayString(key), loadLocalization(resources, Language::English).displayString(key));

  served.services.loadMusicAndSounds();
  EXPECT_FALSE(served.app.audio.effects.empty());
  served.services.playSound("card_tap");
  EXPECT_EQ(served.plays(), 1U);
}

TEST(AppServices, MusicWaitsWhileHeld) {
  ServedApp served;
  served.services.bindTo(served.app);
  served.services.loadMusicAndSounds();
  {
    const AppServices::MusicHold hold(served.services);
    served.services.playMusic("main");
    EXPECT_EQ(served.plays(), 0U);
  }
  // The hold ended with its block. The request made under it was dropped and not queued, so this
  // call makes the first play.
  served.services.playMusic("main");
  EXPECT_EQ(served.plays(), 1U);
}

TEST(AppServices, RefusesASecondAppAndAnotherPlatform) {
  ServedApp served;
  served.services.bindTo(served.app);
  served.services.bindTo(served.app);  // the same app again is harmless
  // Made on the same platform, so the refusal comes from the existing binding.
  App second(served.run.platform(), served.servedLinks());
  EXPECT_THROW(served.services.bindTo(second), std::logic_error);

  platform::headless::Headless otherRun(testing::headlessOptions());
  // Still unbound, so here only the platform check can refuse.
  AppServices elsewhere(otherRun.platform());
  EXPECT_THROW(elsewhere.bindTo(served.app), std::logic_error);
}

}  // namespace
}  // namespace sol
