/*
 * Turns game events into named analytics events with text parameters. loadFaModule decides whether
 * reporting is on and keeps the answer, with the service, in app.analytics. The senders build
 * their parameters and go through send, which drops the event while reporting is off, so an event
 * sent before loadFaModule is lost and not queued.
 */
#include "app/analytics/fa_module.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#ifndef SOLITAIRE_ANALYTICS_KEY
#define SOLITAIRE_ANALYTICS_KEY ""
#endif

namespace sol {
namespace {

using Params = std::map<std::string, std::string>;

constexpr std::size_t kApiKeyLength = 20;

// The casts are needed because isupper and isdigit are undefined for negative char values. A key
// of 19 or 21 characters is refused before its characters are looked at.
bool wellFormedKey(std::string_view key) {
  return key.size() == kApiKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
         });
}

std::string flag(bool on) { return on ? "true" : "false"; }

void send(App& app, std::string name, Params params) {
  if (!app.analytics.faIsActive || app.analytics.service == nullptr) {
    return;
  }
  // emplace leaves an existing entry alone, so a sender that supplied its own "value" would keep
  // it.
  params.emplace("value", "1");
  app.analytics.service->logEvent(std::move(name), std::move(params));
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

void loadFaModule(App& app, platform::Analytics& service, const platform::Device& device,
                  std::string_view apiKey) {
  // Reset first, so that a repeated load which fails a check below leaves the senders off and not
  // tied to the earlier service.
  app.analytics = {};
  if (device.platformName() != "Android" || device.isSimulator()) {
    return;
  }
  if (!wellFormedKey(apiKey)) {
    std::cerr << "analytics off: the build has no valid analytics key\n";
    return;
  }
  // The service is initialised before the senders are switched on, so no event can reach it
  // earlier.
  service.init(std::string(apiKey));
  // Active at once: events of the first frames are not held back until
  // the service reports that it is ready.
  app.analytics = {.faIsActive = true, .service = &service};
}

void faGameLaunch(App& app) {
  Params params = settingsParams(app.saved.settings);
  // Added only here; the rate-us event sends the same settings without the card size.
  params["cardsdisplay"] = app.saved.settings.cardSize;
  send(app, "Game Launched", std::move(params));
}

// Shares its event name with faGameLaunch. The "locations" value tells the two apart: "Start"
// here, "OS" there.
void faPassLaunchData(App& app) {
  const Statistics& totals = app.saved.gatheredData;
  send(app, "Game Launched",
       {{"locations", "Start"},
        {"totalPlayed", std::to_string(totals.allGamesPlayed)},
        {"allWon", std::to_string(totals.allGamesWon)},
        {"totTime", std::to_string(totals.allTimePlayed)},
        {"expPoints", std::to_string(totals.expPoints)},
        {"cardRev", app.saved.settings.cardReversePickedByUser}});
}

// Here soliName is the code the deal was asked for, while faGameWon and faStarGained put a game
// key under the same name.
void faStartGame(App& app, std::string_view code) {
  send(app, "Started Solitaire Sub", {{"soliName", std::string(code)}});
}

void faGameWon(App& app, std::string_view gameKey) {
  send(app, "Game Won", {{"soliName", std::string(gameKey)}});
}

void faGainedLevel(App& app, int level) { send(app, "Gained Level", {{"levNum", std::to_string(level)}}); }

void faStarGained(App& app, int star, std::string_view gameKey) {
  send(app, "Gained Star", {{"starNum", std::to_string(star)}, {"soliName", std::string(gameKey)}});
}

void faRateUs(App& app) { send(app, "Rate Game", settingsParams(app.saved.settings)); }

void faPlayVideo(App& app) { send(app, "Play video", {{"locations", std::string(locationName(app.location))}}); }

void faNoVideo(App& app) { send(app, "No video stock", {{"locations", std::string(locationName(app.location))}}); }

}  // namespace sol
