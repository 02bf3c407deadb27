/*
 * Turns the table, the statistics and the achievements into JSON and back. nlohmann::json finds
 * the to_json overloads by argument-dependent lookup, so nested records are written by plain
 * assignment. Reading starts from values already in memory and takes over only what fits, noting
 * the rest in the problems. The table is the strict case, where one zone that does not decode
 * drops the whole deal; statistics and achievements are taken field by field, and the statistics
 * are then reconciled with each other.
 */
#include "records/records_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

#include "records/card_name.h"
#include "records/json_excerpt.h"
#include "records/reconcile_statistics.h"
#include "records/star_rules.h"
#include "records/value_ranges.h"

namespace sol {

using nlohmann::json;

namespace {

// Whole values are written without a fraction, as the files always had them.
json numberJson(double value) {
  // Below 9.0e15 a double holds whole numbers exactly and the cast to 64 bits cannot overflow.
  // 120.0 is written as 120 and 120.5 stays a fraction; an infinity passes the first test but
  // fails the second, so it is never cast.
  const bool whole = std::floor(value) == value && std::fabs(value) < 9.0e15;
  return whole ? json(static_cast<std::int64_t>(value)) : json(value);
}

std::optional<CardRecord> decodeCard(const json& saved, const std::string& where,
                                     Problems& problems) {
  if (!saved.is_object()) {
    problems.push_back(where + ": not a card record");
    return std::nullopt;
  }
  CardRecord card;
  const auto name = saved.find("name");
  const auto revealed = saved.find("revealed");
  const auto number = saved.find("number");
  // The type is checked first because get_ref throws on a value that is not a string.
  const auto face = name != saved.end() && name->is_string()
                        ? cardFromName(name->get_ref<const std::string&>())
                        : std::nullopt;
  // Card numbers count from 1, so 0 and negative numbers are refused.
  const auto numberValue =
      number == saved.end() ? std::nullopt : wholeNumber(*number, 1, std::numeric_limits<int>::max());
  // All three fields must fit, as there is no usable default for a card. The test against end()
  // has to come before is_boolean(), because the end iterator must not be dereferenced.
  if (!face || revealed == saved.end() || !revealed->is_boolean() || !numberValue) {
    problems.push_back(where + ": " + jsonExcerpt(saved) + " is not a card");
    return std::nullopt;
  }
  card.face = *face;
  card.revealed = revealed->get<bool>();
  card.number = *numberValue;
  return card;
}

// A list whose every element decodes; nothing when one does not.
template <typename Element, typename DecodeElement>
std::optional<std::vector<Element>> decodeEach(const json& saved, const std::string& where,
                                               const char* expected, Problems& problems,
                                               DecodeElement decodeElement) {
  if (!saved.is_array()) {
    problems.push_back(where + ": not " + expected);
    return std::nullopt;
  }
  std::vector<Element> elements;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    // Paths count from 1 and grow with the nesting: the third card of the second column is
    // reported as currentTableConfiguration.columns[2][3].
    auto element = decodeElement(saved[i], where + "[" + std::to_string(i + 1) + "]", problems);
    // One bad element drops the whole list, since skipping it would lose a card and shift those
    // behind it. The element's decoder has already noted the problem.
    if (!element) {
      return std::nullopt;
    }
    elements.push_back(std::move(*element));
  }
  return elements;
}

std::optional<CardList> decodeCardList(const json& saved, const std::string& where,
                                       Problems& problems) {
  return decodeEach<CardRecord>(saved, where, "a list of cards", problems, decodeCard);
}

// Uses decodeCardList for each element, so a single bad card makes the whole zone fail.
std::optional<CardLists> decodeCardLists(const json& saved, const std::string& where,
                                         Problems& problems) {
  return decodeEach<CardList>(saved, where, "a list of card lists", problems, decodeCardList);
}

// Writes the target only after the whole zone has decoded; on false it still holds what it held
// before.
template <typename Zone, typename Decode>
bool readZone(const json& saved, const char* key, Zone& into, Decode decode, Problems& problems) {
  const auto found = saved.find(key);
  const std::string where = std::string("currentTableConfiguration.") + key;
  // An empty zone is saved as an empty list, so a missing key counts as damage and not as an empty
  // zone.
  if (found == saved.end()) {
    problems.push_back(where + ": missing");
    return false;
  }
  auto zone = decode(*found, where, problems);
  if (!zone) {
    return false;
  }
  into = std::move(*zone);
  return true;
}

}  // namespace

// Writes the keys that decodeCard looks up; the two have to change together.
void to_json(json& out, const CardRecord& card) {
  out = json{{"name", cardName(card.face)}, {"revealed", card.revealed}, {"number", card.number}};
}

void to_json(json& out, const TableConfiguration& deal) {
  // For an empty deal this is the whole output. The list is written empty for other deals too, so
  // earlier states are not saved.
  out = json{{"previousStates", json::array()}};
  if (deal.isEmpty()) {
    return;
  }
  // The dereference relies on a deal that is not empty having a game.
  out["gameName"] = gameKey(*deal.game);
  out["askedToComplete"] = deal.askedToComplete;
  out["pilecyclesleft"] = deal.pilecyclesleft;
  out["currentScore"] = numberJson(deal.currentScore);
  out["currentTime"] = deal.currentTime;
  // Written only once some time is booked, so ordinary deals read as before.
  if (deal.bookedTime > 0) out["bookedTime"] = deal.bookedTime;
  // Left out when false; decodeTableConfiguration takes a missing key as the default and does not
  // report it.
  if (deal.videoDeal) out["videoDeal"] = true;
  out["columns"] = deal.columns;
  out["base"] = deal.base;
  out["pile"] = deal.pile;
  out["pileshow"] = deal.pileshow;
  out["emptyCell"] = deal.emptyCell;
  out["reserve"] = deal.reserve;
  out["moveStack"] = deal.moveStack;
}

void to_json(json& out, const GameStatistics& game) {
  out = json{{"games_played", game.games_played},
             {"games_won", game.games_won},
             {"total_time_played", game.total_time_played},
             {"maxscore", numberJson(game.maxscore)},
             {"stars", game.stars}};
}

void to_json(json& out, const Statistics& statistics) {
  out = json{{"expPoints", statistics.expPoints},
             {"allGamesPlayed", statistics.allGamesPlayed},
             {"allGamesWon", statistics.allGamesWon},
             {"allTimePlayed", statistics.allTimePlayed},
             {"allCardsDealt", statistics.allCardsDealt},
             {"tutorial_1_shown", statistics.tutorial_1_shown}};
  // Without a level the key is left out, and applySavedStatistics then leaves shownLevel
  // untouched.
  if (statistics.shownLevel) out["shownLevel"] = *statistics.shownLevel;
  for (const auto& [id, game] : statistics.games) {
    // Games share one object with the totals, so a game key must differ from the names above or it
    // would overwrite that value.
    out[gameKey(id)] = game;
  }
}

void to_json(json& out, const AchievementRecord& record) {
  out = json{{"shown", record.shown},
             {"unlocked", record.unlocked},
             {"currentStep", record.currentStep},
             {"maxSteps", record.maxSteps}};
  // An absent total is left out and not written as null.
  if (record.total) {
    out["total"] = *record.total;
  }
}

std::optional<TableConfiguration> decodeTableConfiguration(const json& saved,
                                                           const TableConfiguration& defaults,
                                                           Problems& problems) {
  if (!saved.is_object()) {
    problems.push_back("currentTableConfiguration: not a record");
    return std::nullopt;
  }
  // Plain fields that are missing or unfit keep the caller's defaults. The game also comes from
  // there, as the saved gameName is not read here.
  TableConfiguration deal = defaults;
  // Earlier states held by the defaults do not belong to the loaded deal.
  deal.previousStates = nullptr;
  FieldReader fields(saved, "currentTableConfiguration", problems);
  fields.readFlag("askedToComplete", deal.askedToComplete);
  // The default is also the upper limit: with a default of 3, a saved 5 is refused and 3 stays.
  fields.readWhole("pilecyclesleft", deal.pilecyclesleft, 0, defaults.pilecyclesleft);
  fields.readNumber("currentScore", deal.currentScore, -kMostScore, kMostScore);
  fields.readWhole("currentTime", deal.currentTime, 0, kMostSeconds);
  // The writer omits bookedTime and videoDeal in ordinary deals, and the reader reports missing
  // keys, so both are asked for only when present.
  if (saved.contains("bookedTime")) fields.readWhole("bookedTime", deal.bookedTime, 0, kMostSeconds);
  if (saved.contains("videoDeal")) fields.readFlag("videoDeal", deal.videoDeal);
  // More booked than played would take time off the totals later.
  deal.bookedTime = std::min(deal.bookedTime, deal.currentTime);
  // The && stops at the first zone that fails, so the zones after it are neither read nor
  // reported. The half-filled deal is local and is dropped.
  const bool zonesFit = readZone(saved, "columns", deal.columns, decodeCardLists, problems) &&
                        readZone(saved, "base", deal.base, decodeCardLists, problems) &&
                        readZone(saved, "pile", deal.pile, decodeCardList, problems) &&
                        readZone(saved, "pileshow", deal.pileshow, decodeCardLists, problems) &&
                        readZone(saved, "emptyCell", deal.emptyCell, decodeCardLists, problems) &&
                        readZone(saved, "reserve", deal.reserve, decodeCardList, problems);
  if (!zonesFit) {
    return std::nullopt;
  }
  // A damaged selection is only forgotten: the deal itself is sound.
  if (!readZone(saved, "moveStack", deal.moveStack, decodeCardList, problems)) {
    // readZone leaves its target alone on failure, so without this a selection held by the
    // defaults would remain.
    deal.moveStack.clear();
  }
  return deal;
}

namespace {

using StarFlags = std::array<bool, kStarsPerGame>;

// The flags that can be read; the others are marked in `unread`.
StarFlags decodeStars(const json* saved, const std::string& where, StarFlags& unread, Problems& problems) {
  StarFlags stars{};
  // Flags count as unread until one is taken, so both early returns hand back a full set of unread
  // flags.
  unread.fill(true);
  if (saved == nullptr) {
    return stars;
  }
  if (!saved->is_array()) {
    problems.push_back(where + ": " + jsonExcerpt(*saved) + " is not a list of five flags");
    return stars;
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // A short list leaves its tail unread, and surplus elements are ignored. From [true, 1, false]
    // the first and third flags are read; the second and those after the third stay unread.
    if (i < saved->size() && (*saved)[i].is_boolean()) {
      stars[i] = (*saved)[i].get<bool>();
      unread[i] = false;
    }
  }
  return stars;
}

// A flag that could not be read is what the game's statistics prove: a star
// they prove was awarded when it was earned, and is not awarded again.
void restoreProvenStars(GameStatistics& game, const StarFlags& unread, std::optional<int> referenceScore,
                        const std::string& where, Problems& problems) {
  for (std::size_t i = 0; i < game.stars.size(); ++i) {
    if (!unread[i]) continue;
    const int star = static_cast<int>(i) + 1;
    // Without a reference score nothing can be proven, so the flag becomes false and is noted as
    // not earned.
    game.stars[i] = referenceScore && starConditionHolds(star, game, *referenceScore);
    problems.push_back(where + "[" + std::to_string(star) + "]: not a flag; taken from the statistics: " +
                       (game.stars[i] ? "earned" : "not earned"));
  }
}

GameStatistics decodeGame(const json& saved, const std::string& where, std::optional<int> referenceScore,
                          Problems& problems) {
  // Starts from a default record and not from the one in the statistics, which the result replaces
  // as a whole.
  GameStatistics game;
  FieldReader fields(saved, where, problems);
  fields.readWhole("games_played", game.games_played, 0, kMostDeals);
  fields.readWhole("games_won", game.games_won, 0, kMostDeals);
  fields.readWhole("total_time_played", game.total_time_played, 0, kMostSeconds);
  fields.readNumber("maxscore", game.maxscore, 0, kMostBestScore);
  // The counts are made consistent before the stars are looked at, because the flags are judged
  // against them.
  reconcileGame(game, where, problems);
  StarFlags unread{};
  game.stars = decodeStars(fields.find("stars"), fields.pathOf("stars"), unread, problems);
  // Unread flags are still false here, and reconcileStars looks only at set ones, so they get a
  // single note, from restoreProvenStars. Without a reference score the flags that were read are
  // kept as saved.
  if (referenceScore) reconcileStars(game, *referenceScore, where, problems);
  restoreProvenStars(game, unread, referenceScore, fields.pathOf("stars"), problems);
  return game;
}

// The games of the record, by key.
std::map<std::string_view, GameId> gamesByKey(const Statistics& statistics) {
  // The map holds views and not copies, so the text gameKey returns has to outlive it.
  std::map<std::string_view, GameId> byKey;
  for (const auto& entry : statistics.games) byKey.emplace(gameKey(entry.first), entry.first);
  return byKey;
}

}  // namespace

void applySavedStatistics(const json& saved, Statistics& statistics, const StatisticsLimits& limits,
                          Problems& problems) {
  if (!saved.is_object()) {
    problems.push_back("gatheredData: not a record; start values kept");
    return;
  }
  FieldReader fields(saved, "gatheredData", problems);
  fields.readWhole("allGamesPlayed", statistics.allGamesPlayed, 0, kMostDeals);
  fields.readWhole("allGamesWon", statistics.allGamesWon, 0, kMostDeals);
  fields.readWhole("allTimePlayed", statistics.allTimePlayed, 0, kMostSeconds);
  fields.readWhole("allCardsDealt", statistics.allCardsDealt, 0, kMostCardsDealt);
  fields.readWhole("expPoints", statistics.expPoints, 0, kMostExperience);
  // Read through a local because the target is optional. It is assigned only if the saved level
  // lies within 1 and limits.lastLevel; otherwise shownLevel stays as it was.
  int shownLevel = 1;
  if (saved.contains("shownLevel") && fields.readWhole("shownLevel", shownLevel, 1, limits.lastLevel)) {
    statistics.shownLevel = shownLevel;
  }
  // In the order of their keys, as the file lists them, so that the notes on
  // several games come in the file's order.
  for (const auto& [key, id] : gamesByKey(statistics)) {
    // A game missing from the file keeps the record it has. A key in the file that matches no game
    // in the statistics is never looked up.
    if (const json* savedGame = fields.findRecord(key)) {
      // Empty when there is no callback or it does not know the game; the saved stars are then not
      // checked against a score.
      const auto own = limits.game ? limits.game(id) : std::nullopt;
      statistics.games[id] = decodeGame(*savedGame, fields.pathOf(key),
                                        own ? std::optional<int>(own->referenceScore) : std::nullopt, problems);
    }
  }
  // Comes last because the totals are measured against the games just read.
  reconcileTotals(statistics, limits, problems);
}

namespace {

// The thresholds are the game's own; a file that says otherwise is damaged.
void checkThreshold(FieldReader& fields, std::string_view key, int own) {
  const json* saved = fields.find(key);
  // The saved value is compared and never taken over. With the range own to own, wholeNumber gives
  // own or nothing: for 10, a saved 10 or 10.0 passes, while 9 gives nothing, which also differs
  // from own and is reported.
  if (saved != nullptr && wholeNumber(*saved, own, own) != own) {
    fields.reportUnfit(key, "the game's own threshold", own);
  }
}

}  // namespace

void applySavedAchievements(const json& saved, AchievementRecords& records, Problems& problems) {
  if (!saved.is_object()) {
    problems.push_back("achievData: not a record; start values kept");
    return;
  }
  FieldReader fields(saved, "achievData", problems);
  for (auto& [id, record] : records) {
    // The records in memory lead: one that is missing from the file keeps its start values, and a
    // saved key without a record is ignored.
    const json* savedRecord = fields.findRecord(id);
    if (savedRecord == nullptr) {
      continue;
    }
    // A reader of its own, so that notes on these fields carry the achievement's key in their
    // path.
    FieldReader recordFields(*savedRecord, fields.pathOf(id), problems);
    recordFields.readFlag("shown", record.shown);
    recordFields.readFlag("unlocked", record.unlocked);
    // Below 0 only as far as a tier not reached yet can lie below its start.
    const int lowest = -record.total.value_or(record.maxSteps);
    // With a total of 50 and maxSteps of 20 the range is -50 to 20; without a total it is -20 to
    // 20.
    recordFields.readWhole("currentStep", record.currentStep, lowest, record.maxSteps);
    checkThreshold(recordFields, "maxSteps", record.maxSteps);
    // Goes by the record in memory, so a saved total is not looked at where the achievement has
    // none.
    if (record.total) {
      checkThreshold(recordFields, "total", *record.total);
    }
  }
}

}  // namespace sol
