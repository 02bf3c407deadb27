#include "platform/services/services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/headless/headless.h"
#include "platform/services/notifications.h"
#include "platform/storage/storage.h"

namespace platform {
namespace {

TEST(Notifications, ScheduledListIsWrittenToTheDocumentsFolder) {
  headless::TemporaryDirectory folder;
  Notifications notifications(folder.path());
  // Two entries show that the second save writes the whole list again and keeps the first entry.
  notifications.schedule(1000, "Come back", "notification.ogg", {{"day", "1"}});
  notifications.schedule(2000, "We miss you", "notification.ogg");
  const auto file = readFile(folder.path() / Notifications::kFileName);
  ASSERT_TRUE(file.has_value());
  const auto list = nlohmann::json::parse(*file);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["alert"], "Come back");
  EXPECT_EQ(list[0]["custom"]["day"], "1");
  EXPECT_EQ(list[1]["utc"], 2000);
  notifications.cancelAll();
  EXPECT_TRUE(notifications.scheduled().empty());
  // Cancelling leaves a file holding an empty array, which still parses, instead of removing it.
  EXPECT_EQ(nlohmann::json::parse(*readFile(folder.path() / Notifications::kFileName)).size(), 0u);
}

TEST(Ads, NothingIsAvailableAndFailuresArriveOnALaterFrame) {
  headless::Headless run;
  Ads& ads = run.platform().ads();
  std::vector<AdEvent> events;
  ads.init(AdNetwork::Second, "key", [&events](const AdEvent& event) { events.push_back(event); });
  // The listener is registered and its "init" event queued, but nothing may reach it from inside
  // the call.
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ads.isAvailable(AdNetwork::Second, "video"));
  EXPECT_FALSE(ads.show(AdNetwork::Second, "video"));
  run.advanceFrames(1);
  // One event comes from init and one from show, in call order; isAvailable neither reports nor
  // records, so the call count below is 2 as well.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].phase, "init");
  EXPECT_TRUE(events[0].isError);
  EXPECT_EQ(events[1].phase, "failed");
  EXPECT_EQ(ads.calls().size(), 2u);
}

TEST(Services, AnalyticsRecordsAndRatingIsUnavailable) {
  Analytics analytics;
  analytics.init("0123456789abcdefghij");
  analytics.logEvent("Game Won", {{"game", "yukon"}});
  ASSERT_EQ(analytics.events().size(), 1u);
  EXPECT_EQ(analytics.events()[0].params.at("game"), "yukon");
  StoreRating rating;
  EXPECT_EQ(rating.show("store-id"), RatingResult::Unavailable);
  EXPECT_EQ(rating.requests().size(), 1u);
}

TEST(Services, MessageBoxesAreKeptAndShownByTheDesktop) {
  std::vector<std::string> boxes;
  MessageBoxes messages(
      [&boxes](const std::string& title, const std::string& text) { boxes.push_back(title + ": " + text); });
  messages.show("Solitaire", "saves kept");
  EXPECT_EQ(boxes, std::vector<std::string>{"Solitaire: saves kept"});
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "saves kept");
  // Without a shower the message is still kept, and show must not call the empty function.
  MessageBoxes headless;
  headless.show("Solitaire", "kept only");
  EXPECT_EQ(headless.shown().size(), 1u);
}

}  // namespace
}  // namespace platform
