/*
 * Turns game happenings into named events with string parameters and hands them to the analytics
 * service. loadFaModule decides once whether the shared AnalyticsState is active, and the senders
 * build their parameters without checking it. They all pass through send, which drops the event
 * while the state is inactive, so callers need no platform checks of their own. loadFaModule has
 * to run before the first event that should count.
 */
#include "app/analytics/fa_module.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "app/state/app_state.h"

#ifndef SOLITAIRE_ANALYTICS_KEY
#define SOLITAIRE_ANALYTICS_KEY ""
#endif

namespace sol {
namespace {

using Params = std::map<std::string, std::string>;

constexpr std::size_t kApiKeyLength = 20;

// The casts keep a negative char from reaching isupper and isdigit, whose behaviour is undefined
// for such values.
bool wellFormedKey(std::string_view key) {
  return key.size() == kApiKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
         });
}

std::string flag(bool on) { return on ? "true" : "false"; }

void send(const AnalyticsState& analytics, std::string name, Params params) {
  if (!analytics.faIsActive || analytics.service == nullptr) {
    return;
  }
  // emplace leaves an existing "value" alone, so a sender could pass its own; the ones below rely
  // on this default of "1".
  params.emplace("value", "1");
  analytics.service->logEvent(std::move(name), std::move(params));
}

// The settings that launches and the rate-us acceptance report.
Params settingsParams(const Settings& settings) {
  return {{"locations", "OS"},
          {"cardRev", settings.cardReversePickedByUser},
          {"pickBack", settings.pickedBackground},
          {"mus", flag(settings.music)},
          {"sound", flag(settings.sounds)},
          {"manim", flag(settings.movementanimations)}};
}

}  // namespace

std::string_view analyticsApiKey() { return SOLITAIRE_ANALYTICS_KEY; }

void loadFaModule(AnalyticsState& analytics, platform::Analytics& service, const platform::Device& device,
                  std::string_view apiKey) {
  // Reset first, so that a call that returns early also switches off whatever an earlier call had
  // activated.
  analytics = {};
  if (device.platformName() != "Android" || device.isSimulator()) {
    return;
  }
  if (!wellFormedKey(apiKey)) {
    std::cerr << "analytics off: the build has no valid analytics key\n";
    return;
  }
  // The service is started before its address is stored below. The state keeps a plain pointer, so
  // the service must outlive it.
  service.init(std::string(apiKey));
  // Active at once: events of the first frames are not held back until
  // the service reports that it is ready.
  analytics = {.faIsActive = true, .service = &service};
}

void faGameLaunch(const AnalyticsState& analytics, const Settings& settings) {
  Params params = settingsParams(settings);
  // Added here and not in settingsParams, so the rate-us event goes out without the card size.
  params["cardsdisplay"] = settings.cardSize;
  send(analytics, "Game Launched", std::move(params));
}

// Shares its event name with faGameLaunch; "locations" tells the two apart, "Start" here and "OS"
// there.
void faPassLaunchData(const AnalyticsState& analytics, const SavedDocument& saved) {
  const Statistics& totals = saved.gatheredData;
  send(analytics, "Game Launched",
       {{"locations", "Start"},
        {"totalPlayed", std::to_string(totals.allGamesPlayed)},
        {"allWon", std::to_string(totals.allGamesWon)},
        {"totTime", std::to_string(totals.allTimePlayed)},
        {"expPoints", std::to_string(totals.expPoints)},
        {"cardRev", saved.settings.cardReversePickedByUser}});
}

// The code is copied into the parameters, so the caller's view need not live past the call.
void faStartGame(const AnalyticsState& analytics, std::string_view code) {
  send(analytics, "Started Solitaire Sub", {{"soliName", std::string(code)}});
}

void faGameWon(const AnalyticsState& analytics, std::string_view gameKey) {
  send(analytics, "Game Won", {{"soliName", std::string(gameKey)}});
}

void faGainedLevel(const AnalyticsState& analytics, int level) {
  send(analytics, "Gained Level", {{"levNum", std::to_string(level)}});
}

void faStarGained(const AnalyticsState& analytics, int star, std::string_view gameKey) {
  send(analytics, "Gained Star", {{"starNum", std::to_string(star)}, {"soliName", std::string(gameKey)}});
}

void faRateUs(const AnalyticsState& analytics, const Settings& settings) {
  send(analytics, "Rate Game", settingsParams(settings));
}

void faPlayVideo(const AnalyticsState& analytics, Location where) {
  send(analytics, "Play video", {{"locations", std::string(locationName(where))}});
}

void faNoVideo(const AnalyticsState& analytics, Location where) {
  send(analytics, "No video stock", {{"locations", std::string(locationName(where))}});
}

}  // namespace sol
