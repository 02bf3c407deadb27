/*
 * Checks which devices and keys switch the senders on, and the exact name and parameters of each
 * event. The fixture loads the module for a made-up device and then calls the senders against a
 * service object that records what it is given. Expected events are compared by position, so the
 * order of calls in sendEverything and the order of the expected list must change together.
 */
#include "app/analytics/fa_module.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/state/app_state.h"
#include "app/state/quiet_hooks.h"
#include "platform/clock/frame_clock.h"

namespace sol {
namespace {

using Params = std::map<std::string, std::string>;

// Ten upper-case letters and ten digits make exactly the 20 characters that the key check asks
// for.
constexpr const char* kKey = "ABCDEFGHIJ0123456789";

class Analytics : public ::testing::Test {
 protected:
  // The device lives just for this call, which is enough because loadFaModule reads it and keeps
  // the service alone.
  void load(std::string platformName, bool simulator = false, std::string_view key = kKey) {
    const platform::Device device({.platformName = std::move(platformName), .simulator = simulator}, clock,
                                  [] { return std::int64_t{0}; }, random);
    loadFaModule(app.analytics, service, device, key);
  }
  // A new sender belongs here as well as in the expected list, or neither the silent cases nor the
  // Android case will cover it.
  void sendEverything() {
    faGameLaunch(app.analytics, app.saved.settings);
    faPassLaunchData(app.analytics, app.saved);
    faStartGame(app.analytics, "ATYPE");
    faGameWon(app.analytics, "klondike_hard");
    faGainedLevel(app.analytics, 5);
    faStarGained(app.analytics, 2, "yukon");
    faRateUs(app.analytics, app.saved.settings);
    faPlayVideo(app.analytics, app.location);
    faNoVideo(app.analytics, app.location);
  }

  // Members are built in this order and destroyed in reverse: random and quiet must stay above
  // app, whose constructor takes them.
  platform::FrameClock clock;
  platform::SeededRandom random{1};
  platform::Analytics service;
  QuietHooks quiet;
  App app{random, quiet.links()};
};

// The first three cases fail on the device and the last two on the key. The lower-case key has the
// right length of 20, so it gets past the size check and is turned down by its letters.
TEST_F(Analytics, SendsNothingOffAndroid) {
  const struct {
    const char* platformName;
    bool simulator;
    const char* key;
  } cases[] = {{"Linux", false, kKey}, {"iPhone OS", false, kKey}, {"Android", true, kKey},
               {"Android", false, ""}, {"Android", false, "abcdefghij0123456789"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platformName) + (c.simulator ? " simulator " : " ") + c.key);
    load(c.platformName, c.simulator, c.key);
    sendEverything();
    EXPECT_FALSE(app.analytics.faIsActive);
    EXPECT_TRUE(service.events().empty());
  }
  // One service is shared by the whole loop, so this single check after it covers all the cases.
  EXPECT_FALSE(service.initialised());
}

TEST_F(Analytics, OnAndroidEverySenderSendsItsEventAtOnce) {
  app.saved.settings.music = false;
  app.saved.settings.cardSize = "small";
  app.saved.gatheredData.allGamesPlayed = 12;
  app.saved.gatheredData.allGamesWon = 3;
  app.saved.gatheredData.allTimePlayed = 4321;
  app.saved.gatheredData.expPoints = 950;
  app.location = Location::mainMenu;
  load("Android");
  ASSERT_TRUE(app.analytics.faIsActive);
  EXPECT_TRUE(service.initialised());
  sendEverything();

  // The card back, background, sound and movement values are the defaults of a new Settings; music
  // alone was changed above. A change of those defaults has to be followed here.
  const Params os{{"locations", "OS"}, {"cardRev", "rev_default_4"}, {"pickBack", "hud_background_green"},
                  {"mus", "false"},    {"sound", "true"},            {"manim", "true"},
                  {"value", "1"}};
  Params launch = os;
  launch["cardsdisplay"] = "small";
  const std::vector<std::pair<std::string, Params>> expected{
      {"Game Launched", launch},
      {"Game Launched",
       {{"locations", "Start"}, {"totalPlayed", "12"}, {"allWon", "3"}, {"totTime", "4321"},
        {"expPoints", "950"}, {"cardRev", "rev_default_4"}, {"value", "1"}}},
      {"Started Solitaire Sub", {{"soliName", "ATYPE"}, {"value", "1"}}},
      {"Game Won", {{"soliName", "klondike_hard"}, {"value", "1"}}},
      {"Gained Level", {{"levNum", "5"}, {"value", "1"}}},
      {"Gained Star", {{"starNum", "2"}, {"soliName", "yukon"}, {"value", "1"}}},
      {"Rate Game", os},
      {"Play video", {{"locations", "main"}, {"value", "1"}}},
      {"No video stock", {{"locations", "main"}, {"value", "1"}}},
  };
  // Stops the test on a wrong count, so the loop below cannot index past the recorded events.
  ASSERT_EQ(service.events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(service.events()[i].name, expected[i].first) << i;
    EXPECT_EQ(service.events()[i].params, expected[i].second) << expected[i].first;
  }
}

// "CONTINUE" is no special case in the sender: the code passes through unchanged, as "ATYPE" does
// above.
TEST_F(Analytics, ResumedDealReportsContinue) {
  load("Android");
  faStartGame(app.analytics, "CONTINUE");
  ASSERT_EQ(service.events().size(), 1u);
  EXPECT_EQ(service.events()[0].params.at("soliName"), "CONTINUE");
}

}  // namespace
}  // namespace sol
