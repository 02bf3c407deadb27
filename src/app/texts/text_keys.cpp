/*
 * Collects the text keys a language table must hold. Fixed keys come from a constant list, and the
 * per-game and per-achievement keys are put together from a prefix, a name and sometimes a suffix.
 * Rules texts enter as the parts of their composite keys. The append helpers add to one vector
 * without looking for repeats, so requiredTextKeys() sorts and removes duplicates as its last
 * step.
 */
#include "app/texts/text_keys.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "registry/games_catalogue.h"
#include "app/texts/id_matrix.h"

namespace sol {
namespace {

constexpr std::string_view kSingleKeys[] = {
    "TXT_CAPITAL_CONTINUELAST", "TXT_CAPITAL_CONTINUELAST_SUB",
    "TXT_CAPITAL_COMING_SOON", "TXT_CAPITAL_COMING_SOON_SUB",
    "TXT_NONE_SYMBOL", "TXT_STATS_HEADER", "TXT_STATS_GENERAL",
    "TXT_STATS_POINT_1", "TXT_STATS_POINT_2", "TXT_STATS_POINT_3",
    "TXT_STATS_POINT_4", "TXT_STATS_POINT_5", "TXT_STATS_POINT_6",
    "TXT_STATS_POINT_7", "TXT_STATS_POINT_8", "TXT_STATS_POINT_9",
    "TXT_ACHIEVEMENTS_HEADER", "TXT_BUTTON_OK", "TXT_BUTTON_BACK", "TXT_YES",
    "TXT_NO", "TXT_SKIP", "TXT_RESTART", "TXT_MENU", "TXT_HOWTOPLAY_HEADER",
    "TXT_HOWTOPLAY_BODY", "TXT_VISIBILITYTUT_HEADER", "TXT_VISIBILITYTUT_BODY",
    "TXT_AUTOCOMPLETE_HEADER", "TXT_AUTOCOMPLETE_BODY", "TXT_WIN_HEADER",
    "TXT_WINNING_SCREEN", "TXT_LEVELUP_HEADER", "TXT_LEVELUP_BODY",
    "TXT_LEVELUP_BODY_2", "TXT_LOCKED", "TXT_CSOON", "TXT_COMINGSOON_BODY",
    "TXT_UNLOCK_P1", "TXT_ADS_POPUP_BODY", "TXT_ADS_POPUP_SHOW",
    "TXT_NOADS_HEADER", "TXT_NOADS_BODY", "TXT_STAR_RATING_HEAD",
    "TXT_STAR_RATING_BODY_1", "TXT_STAR_RATING_BODY_2", "TXT_STAR_RATING_BODY_3",
    "TXT_PROGRESS_SYSTEM_HEAD", "TXT_PROGRESS_SYSTEM_BODY", "TXT_SETTINGS",
    "TXT_MUSIC", "TXT_SOUNDS", "TXT_ANIMATIONS", "TXT_HINTS", "TXT_CARDSIZE",
    "TXT_BACKS", "TXT_BACKGROUNDS", "TXT_CREDITS", "TXT_CREDITS_HEADER",
    "TXT_CREDITS_BODY", "TXT_INTRO_HEADER", "TXT_INTRO_BODY",
    "TXT_RATEUS_HEADER", "TXT_RATUS_PLEASE", "TXT_RATEUS_YEAHSURE",
    "TXT_RATEUS_MAYBELATER",
    "TXT_RATEUS_UNAVAILABLE",
};

void appendGameKeys(std::vector<std::string>& keys) {
  // Five keys per game. The rules body is not among them, as its paragraphs are added by
  // appendRulesParagraphs.
  for (std::string_view game : textGameKeys()) {
    const std::string g(game);
    keys.push_back("TXT_CAPITAL_" + g);
    keys.push_back("TXT_CAPITAL_" + g + "_SUB");
    keys.push_back("TXT_CAPITAL_" + g + "_SHORT");
    keys.push_back("TXT_INFO_HEADER_" + g);
    keys.push_back("TXT_STATS_" + g + "_COMB");
  }
}

void appendAchievementKeys(std::vector<std::string>& keys) {
  for (std::string_view id : textAchievementIds()) {
    keys.push_back("TXT_ID_" + std::string(id));
    keys.push_back("TXT_DESC_" + std::string(id));
  }
}

void appendRulesParagraphs(std::vector<std::string>& keys) {
  for (const std::string& composite : compositeKeys()) {
    // The keys come from compositeKeys(), so each one has a part list and the pointer can be
    // dereferenced without a null check.
    const std::vector<std::string>& parts = *checkIDMatrix(composite);
    keys.insert(keys.end(), parts.begin(), parts.end());
  }
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<std::string>& textGameKeys() {
  // The game keys of the menu order in upper case, as the text keys spell them.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> upper;
    for (const std::string_view key : gameKeys) {
      upper.push_back(upperKey(key));
    }
    return upper;
  }();
  return keys;
}

const std::vector<std::string_view>& textAchievementIds() {
  // These are the ids of the start achievement records in upper case. An achievement added there
  // needs its entry here too, or its title and description go unchecked.
  static const std::vector<std::string_view> ids = {
      "ACHIEVEMENT_1_1", "ACHIEVEMENT_1_2", "ACHIEVEMENT_1_3", "ACHIEVEMENT_1_4",
      "ACHIEVEMENT_1_5", "ACHIEVEMENT_2_1", "ACHIEVEMENT_2_2", "ACHIEVEMENT_2_3",
      "ACHIEVEMENT_2_4", "ACHIEVEMENT_2_5", "ACHIEVEMENT_3_1", "ACHIEVEMENT_4_1",
      "ACHIEVEMENT_4_2", "ACHIEVEMENT_4_3", "ACHIEVEMENT_4_4", "ACHIEVEMENT_4_5",
      "ACHIEVEMENT_5_1",
  };
  return ids;
}

std::vector<std::string> requiredTextKeys() {
  std::vector<std::string> keys(std::begin(kSingleKeys), std::end(kSingleKeys));
  appendGameKeys(keys);
  appendAchievementKeys(keys);
  appendRulesParagraphs(keys);
  // std::unique drops only neighbouring repeats, so the sort must come first. A paragraph shared
  // by three games arrives three times and leaves once; the result is in byte order, not menu
  // order.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace sol
