/*
 * Checks text lookup on small hand-made tables, and the composite table against the list of games.
 * The lookup tests use the parts of TXT_INFO_ROAD, whose list includes the oddly spelled key. The
 * last two tests guard the table's data, so they can fail after an edit to the table alone.
 */
#include "app/texts/localization.h"

#include <gtest/gtest.h>

#include <set>

#include "app/texts/id_matrix.h"
#include "app/texts/text_keys.h"

namespace sol {
namespace {

// Holds all six parts of TXT_INFO_ROAD and one plain key. The trailing spaces belong to the texts,
// because joining adds none, and the "|n|" must come through unchanged.
Localization roadParagraphs() {
  return Localization(Localization::Table{{"TXT_INFO_1", "one "},
                       {"TXT_INFO_2", "two "},
                       {"TXT_INFO_9", "nine|n|"},
                       {"TXT_INF0_93", "zero-93 "},
                       {"TXT_INFO_11", "eleven "},
                       {"TXT_INFO_15", "fifteen"},
                       {"TXT_YES", "Tak"}});
}

TEST(GetString, CompositeKeyJoinsItsPartsInOrder) {
  EXPECT_EQ(roadParagraphs().getString("TXT_INFO_ROAD"),
            "one two nine|n|zero-93 eleven fifteen");
}

TEST(GetString, PartKeyIsAlsoAPlainKey) {
  EXPECT_EQ(roadParagraphs().getString("TXT_INFO_1"), "one ");
}

TEST(GetString, UnknownPlainKeyGivesNothing) {
  EXPECT_EQ(roadParagraphs().getString("TXT_NOT_THERE"), std::nullopt);
  EXPECT_EQ(Localization().getString("TXT_YES"), std::nullopt);
}

// Only part 1 is present, so the other five stand as their keys, run together without separators.
TEST(GetString, MissingPartShowsItsKey) {
  const Localization table(Localization::Table{{"TXT_INFO_1", "one "}});
  EXPECT_EQ(table.getString("TXT_INFO_ROAD"),
            "one TXT_INFO_2TXT_INFO_9TXT_INF0_93TXT_INFO_11TXT_INFO_15");
}

TEST(DisplayString, FallsBackToTheKey) {
  EXPECT_EQ(roadParagraphs().displayString("TXT_YES"), "Tak");
  EXPECT_EQ(roadParagraphs().displayString("TXT_NOT_THERE"), "TXT_NOT_THERE");
}

TEST(CheckIDMatrix, GivesPartsOfCompositeKeysOnly) {
  ASSERT_NE(checkIDMatrix("TXT_INFO_ROAD"), nullptr);
  ASSERT_NE(checkIDMatrix("TXT_INFO_KLONDIKE_HARD"), nullptr);
  EXPECT_EQ(*checkIDMatrix("TXT_INFO_ROAD"),
            (std::vector<std::string>{"TXT_INFO_1", "TXT_INFO_2", "TXT_INFO_9", "TXT_INF0_93",
                                      "TXT_INFO_11", "TXT_INFO_15"}));
  EXPECT_EQ(*checkIDMatrix("TXT_INFO_KLONDIKE_HARD"),
            (std::vector<std::string>{"TXT_INFO_1", "TXT_INFO_2", "TXT_INFO_3", "TXT_INFO_4",
                                      "TXT_INFO_5", "TXT_INFO_6", "TXT_INFO_7"}));
  EXPECT_EQ(checkIDMatrix("TXT_INFO_1"), nullptr);
  // Shares the "TXT_INFO_" prefix but is no composite key, so the prefix alone must not decide.
  EXPECT_EQ(checkIDMatrix("TXT_INFO_HEADER_ROAD"), nullptr);
  EXPECT_EQ(checkIDMatrix("txt_info_road"), nullptr);
}

TEST(CheckIDMatrix, OneCompositeKeyPerGame) {
  std::vector<std::string> expected;
  for (std::string_view game : textGameKeys()) {
    expected.push_back("TXT_INFO_" + std::string(game));
  }
  // Vectors compare in order, so a new game has to take the same position in textGameKeys() and in
  // the composite table.
  EXPECT_EQ(compositeKeys(), expected);
}

TEST(CheckIDMatrix, EveryParagraphIsUsed) {
  std::set<std::string> used;
  for (const std::string& key : compositeKeys()) {
    for (const std::string& part : *checkIDMatrix(key)) {
      used.insert(part);
    }
  }
  std::set<std::string> expected = {"TXT_INF0_93"};
  // Stops at 92 because paragraph 93 is already in the set under its own spelling. The sets must
  // be equal, so a paragraph no game uses fails the test, and so does a part numbered 94.
  for (int n = 1; n <= 92; ++n) {
    expected.insert("TXT_INFO_" + std::to_string(n));
  }
  EXPECT_EQ(used, expected);
}

}  // namespace
}  // namespace sol
