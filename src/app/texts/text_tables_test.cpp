// Checks the shipped English and Polish tables against the keys the app shows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/texts/id_matrix.h"
#include "app/texts/localization_loader.h"
#include "app/texts/text_keys.h"

namespace sol {
namespace {

// Loader messages go into a local stream instead of the test output. They reach the caller only
// when log is given.
Localization loadShipped(Language language, std::string* log = nullptr) {
  std::ostringstream messages;
  Localization table = loadLocalization(SOLITAIRE_RESOURCE_DIR, language, messages);
  if (log != nullptr) {
    *log = messages.str();
  }
  return table;
}

// Accepts one character at i and moves i past it: a line break, printable ASCII except '*', or a
// Polish letter. On a refusal i stays put, so the caller can report the exact byte.
bool isAllowedCharacter(std::string_view text, std::size_t& i) {
  static const std::set<std::string> kPolishLetters = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                                       "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte == '\n' || (byte >= 0x20 && byte < 0x7F && byte != '*')) {
    ++i;
    return true;
  }
  // Each of these letters takes two bytes in UTF-8, for example C4 85 for "ą". The length check
  // keeps the pair inside the text when its first byte is the last one.
  if (i + 1 < text.size() && kPolishLetters.count(std::string(text.substr(i, 2))) > 0) {
    i += 2;
    return true;
  }
  return false;
}

class TextTableTest : public testing::TestWithParam<Language> {
 protected:
  Localization table_ = loadShipped(GetParam());
};

TEST_P(TextTableTest, LoadsWithoutComplaint) {
  std::string log;
  loadShipped(GetParam(), &log);
  EXPECT_EQ(log, "");
}

TEST_P(TextTableTest, HoldsEveryKeyWithText) {
  for (const std::string& key : requiredTextKeys()) {
    const auto text = table_.getString(key);
    ASSERT_TRUE(text.has_value()) << key;
    EXPECT_FALSE(text->empty()) << key;
  }
}

// With every required key present, an equal count means no stray (mistyped) key.
TEST_P(TextTableTest, HoldsNoKeyTheAppDoesNotUse) {
  // The sizes are comparable only because requiredTextKeys drops repeats.
  EXPECT_EQ(table_.size(), requiredTextKeys().size());
}

TEST_P(TextTableTest, CompositeKeysJoinTheirParagraphs) {
  for (const std::string& key : compositeKeys()) {
    std::string joined;
    for (const std::string& part : *checkIDMatrix(key)) {
      ASSERT_TRUE(table_.contains(part)) << key << " needs " << part;
      joined += table_.displayString(part);
    }
    // getString has to resolve the composite key to its parts in matrix order, with nothing added
    // between them.
    EXPECT_EQ(table_.getString(key), joined) << key;
  }
}

// Since parts are joined without a separator, a paragraph lacking this ending would run its last
// word into the next paragraph.
TEST_P(TextTableTest, ParagraphsEndWithASpaceOrABreak) {
  for (const std::string& key : compositeKeys()) {
    for (const std::string& part : *checkIDMatrix(key)) {
      const std::string text = table_.displayString(part);
      const bool ends = text.ends_with(' ') || text.ends_with("|n|");
      EXPECT_TRUE(ends) << part << ": \"" << text << '"';
    }
  }
}

TEST_P(TextTableTest, UsesOnlyCharactersTheFontsDraw) {
  for (const std::string& key : requiredTextKeys()) {
    const std::string text = table_.displayString(key);
    // The loop has no step of its own: isAllowedCharacter advances i by one or two bytes, and the
    // assertion leaves the test when it does not advance.
    for (std::size_t i = 0; i < text.size();) {
      ASSERT_TRUE(isAllowedCharacter(text, i)) << key << " at byte " << i << ": " << text;
    }
    // With whole markers cut out, "a|n|b" becomes "ab", while a broken "a|nb" keeps its '|' and
    // fails.
    std::string withoutMarkers = text;
    for (std::size_t at; (at = withoutMarkers.find("|n|")) != std::string::npos;) {
      withoutMarkers.erase(at, 3);
    }
    EXPECT_EQ(withoutMarkers.find('|'), std::string::npos) << key << ": stray '|'";
  }
}

TEST_P(TextTableTest, WinningScreenCaptionsMatchTheEightValueLines) {
  const std::string captions = table_.displayString("TXT_WINNING_SCREEN");
  std::vector<std::string> lines;
  std::istringstream in(captions);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  // std::getline yields no extra line for a final line break, so the count is eight with or
  // without one. The fifth and seventh lines are the blank ones.
  ASSERT_EQ(lines.size(), 8U) << captions;
  EXPECT_TRUE(lines[4].empty());
  EXPECT_TRUE(lines[6].empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTableTest,
                         testing::Values(Language::English, Language::Polish),
                         [](const testing::TestParamInfo<Language>& p) {
                           return std::string(languageCode(p.param));
                         });

TEST(TextTables, SameKeyGivesEachLanguageItsOwnText) {
  const Localization english = loadShipped(Language::English);
  const Localization polish = loadShipped(Language::Polish);
  // A missing key fails here too, because an optional without a value never equals a text.
  EXPECT_EQ(english.getString("TXT_SOUNDS"), "Sounds");
  EXPECT_EQ(polish.getString("TXT_SOUNDS"), "Dźwięki");
  EXPECT_NE(english.getString("TXT_INFO_ROAD"), polish.getString("TXT_INFO_ROAD"));
}

}  // namespace
}  // namespace sol
