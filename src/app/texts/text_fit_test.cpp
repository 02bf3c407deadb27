// Every text must fit the screen that shows it. The table below is the one
// place that says, per screen, how a text is composed, the wrap width the
// screen passes to cutString and how many lines it has room for.
//
// Line counts come from each popup's free height between header and buttons
// at the size the text is drawn, taking a line as 1.25 of the font size.
// Texts drawn as they stand break only at "\n"; for them the limit is in
// characters per line, taking a glyph as about 0.55 of the font size wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/text/text_functions.h"
#include "app/texts/localization_loader.h"
#include "app/texts/text_keys.h"

namespace sol {
namespace {

using Texts = std::vector<std::string>;
using Compose = std::function<Texts(const Localization&)>;

struct Screen {
  const char* name;
  Compose shown;         // the texts as the screen composes them
  std::size_t wrap;      // cutString width in bytes; 0: drawn as it stands
  std::size_t maxChars;  // characters per line of a text drawn as it stands
  std::size_t maxLines;
};

std::string text(const Localization& table, std::string_view key) {
  return table.displayString(key);
}

Compose keys(std::vector<std::string> names) {
  return [names](const Localization& table) {
    Texts texts;
    for (const std::string& name : names) {
      texts.push_back(text(table, name));
    }
    return texts;
  };
}

Compose perGame(std::string prefix, std::string suffix = "") {
  std::vector<std::string> names;
  for (std::string_view game : textGameKeys()) {
    names.push_back(prefix + std::string(game) + suffix);
  }
  return keys(names);
}

Compose perAchievement(std::string prefix) {
  std::vector<std::string> names;
  for (std::string_view id : textAchievementIds()) {
    names.push_back(prefix + std::string(id));
  }
  return keys(names);
}

// The level-up body at the highest level, with and without a game opened.
Texts levelUpBodies(const Localization& table) {
  const std::string reached = text(table, "TXT_LEVELUP_BODY") + "30.";
  Texts texts = {reached};
  for (std::string_view game : textGameKeys()) {
    texts.push_back(reached + text(table, "TXT_LEVELUP_BODY_2") +
                    text(table, "TXT_INFO_HEADER_" + std::string(game)));
  }
  return texts;
}

// The star help with the longest thresholds any game has (25500 × 0.3, × 0.6).
Texts starRatingBodies(const Localization& table) {
  return {text(table, "TXT_STAR_RATING_BODY_1") + "7650" + text(table, "TXT_STAR_RATING_BODY_2") +
          "15300" + text(table, "TXT_STAR_RATING_BODY_3")};
}

Texts lockedBodies(const Localization& table) {
  return {text(table, "TXT_UNLOCK_P1") + "30\n\n" + text(table, "TXT_ADS_POPUP_BODY")};
}

Texts statsHeaders(const Localization& table) {
  const std::string header = text(table, "TXT_STATS_HEADER");
  Texts texts = {header + text(table, "TXT_STATS_GENERAL")};
  for (std::string_view game : textGameKeys()) {
    texts.push_back(header + text(table, "TXT_STATS_" + std::string(game) + "_COMB"));
  }
  return texts;
}

Texts levelUpHeader(const Localization& table) { return {text(table, "TXT_LEVELUP_HEADER") + "30"}; }

const std::vector<Screen>& screens() {
  static const std::vector<Screen> table = {
      // Texts wrapped by cutString.
      {"rules body (size 10, 280 high)", perGame("TXT_INFO_"), 70, 0, 12},
      {"rules header", perGame("TXT_INFO_HEADER_"), 80, 0, 1},
      {"achievement notice title (slider 40 high)", perAchievement("TXT_ID_"), 10, 0, 2},
      {"achievement description (rows 44 apart)", perAchievement("TXT_DESC_"), 30, 0, 3},
      {"how-to-play body (size 11, 312 high)", keys({"TXT_HOWTOPLAY_BODY"}), 50, 0, 14},
      {"card-size body (size 10, 248 high)", keys({"TXT_VISIBILITYTUT_BODY"}), 45, 0, 10},
      {"level-up body (size 11, 192 high)", levelUpBodies, 30, 0, 6},
      {"intro body (size 10, 272 high)", keys({"TXT_INTRO_BODY"}), 45, 0, 12},
      {"star help body (size 10, 224 high)", starRatingBodies, 40, 0, 9},
      {"progress help body (size 10, 224 high)", keys({"TXT_PROGRESS_SYSTEM_BODY"}), 39, 0, 9},
      {"rate-us body (size 11, under the stars)", keys({"TXT_RATUS_PLEASE"}), 35, 0, 3},
      // Texts drawn as they stand.
      {"menu card title (size 10, card ~75 wide)", perGame("TXT_CAPITAL_"), 0, 13, 2},
      {"menu special cards",
       keys({"TXT_CAPITAL_CONTINUELAST", "TXT_CAPITAL_COMING_SOON"}), 0, 13, 2},
      {"menu card subtitles", perGame("TXT_CAPITAL_", "_SUB"), 0, 14, 1},
      {"menu special subtitles",
       keys({"TXT_CAPITAL_CONTINUELAST_SUB", "TXT_CAPITAL_COMING_SOON_SUB"}), 0, 14, 1},
      {"achievement title in the list (size 8)", perAchievement("TXT_ID_"), 0, 18, 1},
      {"popup headers (size 13-14)",
       keys({"TXT_HOWTOPLAY_HEADER", "TXT_VISIBILITYTUT_HEADER", "TXT_AUTOCOMPLETE_HEADER",
             "TXT_WIN_HEADER", "TXT_LOCKED", "TXT_CSOON", "TXT_NOADS_HEADER",
             "TXT_STAR_RATING_HEAD", "TXT_PROGRESS_SYSTEM_HEAD", "TXT_SETTINGS",
             "TXT_CREDITS_HEADER", "TXT_INTRO_HEADER", "TXT_RATEUS_HEADER",
             "TXT_ACHIEVEMENTS_HEADER"}),
       0, 16, 1},
      {"level-up header", levelUpHeader, 0, 16, 1},
      {"statistics header (size 11, left of the icon)", statsHeaders, 0, 20, 2},
      {"statistics labels (size 11)",
       keys({"TXT_STATS_POINT_1", "TXT_STATS_POINT_2", "TXT_STATS_POINT_3", "TXT_STATS_POINT_4",
             "TXT_STATS_POINT_5", "TXT_STATS_POINT_6", "TXT_STATS_POINT_7", "TXT_STATS_POINT_8",
             "TXT_STATS_POINT_9"}),
       0, 18, 1},
      {"button labels (size 9-10)",
       keys({"TXT_BUTTON_OK", "TXT_BUTTON_BACK", "TXT_YES", "TXT_NO", "TXT_SKIP", "TXT_RESTART",
             "TXT_MENU", "TXT_ADS_POPUP_SHOW", "TXT_RATEUS_YEAHSURE", "TXT_RATEUS_MAYBELATER"}),
       0, 10, 1},
      {"settings labels (size 10-11)",
       keys({"TXT_MUSIC", "TXT_SOUNDS", "TXT_ANIMATIONS", "TXT_HINTS", "TXT_CARDSIZE",
             "TXT_CREDITS", "TXT_BACKS", "TXT_BACKGROUNDS"}),
       0, 14, 1},
      {"auto-complete body (size 11, 224 wide)", keys({"TXT_AUTOCOMPLETE_BODY"}), 0, 30, 6},
      {"credits body (size 11, 240 wide)", keys({"TXT_CREDITS_BODY"}), 0, 30, 11},
      {"coming-soon body (size 9, 192 wide)", keys({"TXT_COMINGSOON_BODY"}), 0, 30, 8},
      {"locked-game body (size 9, 192 wide)", lockedBodies, 0, 30, 8},
      {"no-video body (size 11, 208 wide)", keys({"TXT_NOADS_BODY"}), 0, 24, 6},
      {"winning screen captions (beside the values)", keys({"TXT_WINNING_SCREEN"}), 0, 14, 8},
  };
  return table;
}

Texts splitLines(const std::string& text) {
  Texts lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::size_t characterCount(std::string_view line) {
  std::size_t count = 0;
  for (char c : line) {
    count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return count;
}

// A word longer than the wrap width would be cut in the middle.
void expectNoWordWiderThan(const std::string& text, std::size_t wrap) {
  std::string spaced = text;
  for (std::size_t at; (at = spaced.find("|n|")) != std::string::npos;) {
    spaced.replace(at, 3, " ");
  }
  std::istringstream words(spaced);
  for (std::string word; words >> word;) {
    EXPECT_LE(word.size(), wrap) << "word \"" << word << "\" in: " << text;
  }
}

// Empty lines should come only from "|n||n|"; a line that fills the width just
// before a marker would add an empty line of its own.
std::size_t countOverlapping(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void expectWrappedFits(const Screen& screen, const std::string& shown) {
  const Texts lines = splitLines(cutString(shown, screen.wrap));
  const auto emptyLines = static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); }));
  EXPECT_EQ(emptyLines, countOverlapping(shown, "|n||n|")) << cutString(shown, screen.wrap);
  EXPECT_LE(lines.size(), screen.maxLines) << cutString(shown, screen.wrap);
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), screen.wrap) << line;
    EXPECT_FALSE(line.starts_with(' ')) << "a line would start indented: \"" << line << '"';
  }
  expectNoWordWiderThan(shown, screen.wrap);
  EXPECT_EQ(shown.find('\n'), std::string::npos) << "a wrapped text breaks with |n|: " << shown;
}

void expectPlainFits(const Screen& screen, const std::string& shown) {
  const Texts lines = splitLines(shown);
  EXPECT_LE(lines.size(), screen.maxLines) << shown;
  for (const std::string& line : lines) {
    EXPECT_LE(characterCount(line), screen.maxChars) << line;
  }
  EXPECT_EQ(shown.find("|n|"), std::string::npos) << "only wrapped texts use |n|: " << shown;
}

class TextFitTest : public testing::TestWithParam<Language> {};

TEST_P(TextFitTest, EveryTextFitsItsScreen) {
  std::ostringstream log;
  const Localization table = loadLocalization(SOLITAIRE_RESOURCE_DIR, GetParam(), log);
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    for (const std::string& shown : screen.shown(table)) {
      if (screen.wrap > 0) {
        expectWrappedFits(screen, shown);
      } else {
        expectPlainFits(screen, shown);
      }
    }
  }
}

// The statistics screen shortens these to 10 bytes; they are written to need no cut.
TEST_P(TextFitTest, ShortTitlesNeedNoShortening) {
  std::ostringstream log;
  const Localization table = loadLocalization(SOLITAIRE_RESOURCE_DIR, GetParam(), log);
  Texts shortTitles = perGame("TXT_CAPITAL_", "_SHORT")(table);
  shortTitles.push_back(text(table, "TXT_NONE_SYMBOL"));
  for (const std::string& title : shortTitles) {
    EXPECT_EQ(shortenString(title, 10), title);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         testing::Values(Language::English, Language::Polish),
                         [](const testing::TestParamInfo<Language>& p) {
                           return std::string(languageCode(p.param));
                         });

}  // namespace
}  // namespace sol
