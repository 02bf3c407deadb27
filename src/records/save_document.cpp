/*
 * Encoding builds a document in one go through the to_json overloads, while applying walks a
 * decoded one key by key and overwrites the caller's live values in place. Nested statistics and
 * achievements are handed to applySavedStatistics and applySavedAchievements. The deal is only
 * written here.
 */
#include "records/save_document.h"

#include "records/records_json.h"

namespace sol {

using nlohmann::json;

json encodeSaveDocument(const TableConfiguration& deal, const Settings& settings,
                        const Statistics& statistics) {
  // Each entry is a pair led by a string, which is what makes nlohmann build an object and not an
  // array.
  json document{{"currentTableConfiguration", deal},
                {"cardReversePickedByUser", settings.cardReversePickedByUser},
                {"pickedBackground", settings.pickedBackground},
                {"music", settings.music},
                {"sounds", settings.sounds},
                {"movementanimations", settings.movementanimations},
                {"didUserRate", settings.didUserRate},
                {"gatheredData", statistics},
                {"tutorial_1_shown", statistics.tutorial_1_shown},
                {"cardSize", settings.cardSize},
                {"controlsTut", settings.controlsTut},
                {"hints", settings.hints}};
  // Loading sets this flag even when the key is absent, so settings that have been through
  // applySaveDocument write it from then on.
  if (settings.visibilityTut) {
    document["visibilityTut"] = *settings.visibilityTut;
  }
  return document;
}

namespace {

// A flag that takes `fallback` when it is missing or unfit.
void readFlagOr(FieldReader& fields, std::string_view key, bool& into, bool fallback) {
  // A failed read leaves the live value standing, so the fallback has to overwrite it.
  if (!fields.readFlag(key, into)) {
    into = fallback;
  }
}

}  // namespace

void applySaveDocument(const json& document, Settings& settings, Statistics& statistics,
                       const StatisticsLimits& limits, Problems& problems) {
  FieldReader fields(document, "", problems, FieldReader::Missing::quiet);
  fields.readChoice("cardReversePickedByUser", settings.cardReversePickedByUser, cardBackNames);
  fields.readChoice("pickedBackground", settings.pickedBackground, backgroundNames);
  fields.readFlag("music", settings.music);
  fields.readFlag("sounds", settings.sounds);
  fields.readFlag("movementanimations", settings.movementanimations);
  fields.readFlag("didUserRate", settings.didUserRate);
  // The statistics laid over further down ignore their nested copy, so the value set here stands.
  readFlagOr(fields, "tutorial_1_shown", statistics.tutorial_1_shown, false);
  if (!fields.readChoice("cardSize", settings.cardSize, cardSizeNames)) {
    settings.cardSize = "large";
  }
  // The setting is optional, so the flag is read into a plain bool whose initial false doubles as
  // the fallback.
  bool visibility = false;
  fields.readFlag("visibilityTut", visibility);
  settings.visibilityTut = visibility;
  readFlagOr(fields, "hints", settings.hints, true);
  readFlagOr(fields, "controlsTut", settings.controlsTut, false);
  if (const json* saved = fields.find("gatheredData")) {
    applySavedStatistics(*saved, statistics, limits, problems);
  }
}

json encodeGCDataDocument(const AchievementRecords& records) {
  // A default json is null; starting from an object keeps "achievData" an object when there are no
  // records.
  json achievements = json::object();
  for (const auto& [id, record] : records) {
    achievements[id] = record;
  }
  return json{{"achievData", achievements}};
}

void applyGCDataDocument(const json& document, AchievementRecords& records, Problems& problems) {
  FieldReader fields(document, "", problems);
  if (const json* saved = fields.find("achievData")) {
    applySavedAchievements(*saved, records, problems);
  }
}

}  // namespace sol
