/*
 * Checks the catalogue tables against each other and against fixed sample values: key lookups, the
 * menu order and the type order with its one exception.
 */
#include "registry/games_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sol {
namespace {

TEST(GamesCatalogue, TypeCodesOfKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"klondike_hard", "ATYPE"}, {"congress", "QTYPE"}, {"spiderette", "RTYPE"},
      {"bigforty", "ABTYPE"},     {"montana", "AGTYPE"},
  };
  for (const auto& [key, code] : cases) {
    EXPECT_EQ(returnGameType(key), std::optional<std::string_view>(code)) << key;
  }
  // Keys match by exact case, and "continue", though a menu entry, has no row.
  for (const char* other : {"coming_soon", "continue", "", "KLONDIKE_HARD"}) {
    EXPECT_FALSE(returnGameType(other)) << other;
  }
}

TEST(GamesCatalogue, EveryGameOfTheMenuHasOneRowAndItsPlace) {
  EXPECT_EQ(std::count(gamesOrder.begin(), gamesOrder.end(), kComingSoonKey), kComingSoonPlaces);
  EXPECT_TRUE(std::all_of(gamesOrder.begin() + gameCount, gamesOrder.end(),
                          [](auto key) { return key == kComingSoonKey; }));
  std::set<std::string_view> codes;
  for (const auto& game : gameCatalogue) {
    SCOPED_TRACE(game.key);
    // menuPlace counts from 1, so place 1 is gamesOrder[0].
    EXPECT_EQ(gamesOrder[static_cast<std::size_t>(game.menuPlace - 1)], game.key);
    EXPECT_EQ(game.typeCode.find("AA"), std::string_view::npos);
    codes.insert(game.typeCode);
  }
  // The set drops duplicates, so equal sizes mean that no two games share a type code.
  EXPECT_EQ(codes.size(), gameRows.size());
}

TEST(GamesCatalogue, TypeOrderIsAlphabeticalButCongressFollowsSpider4Suit) {
  std::vector<std::string_view> order;
  for (const auto& game : gameCatalogue) {
    order.push_back(game.typeCode);
  }
  // By code alone "QTYPE" would come before "TTYPE"; these three places pin the exception.
  EXPECT_EQ(order[18], "TTYPE");
  EXPECT_EQ(order[19], "QTYPE");
  EXPECT_EQ(order[20], "UTYPE");
  const auto byCode = [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  // With congress taken out, the remaining codes must follow the plain rule: shorter first, then
  // alphabetical.
  order.erase(order.begin() + 19);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), byCode));
}

TEST(GamesCatalogue, ScoresAndIconsByKey) {
  EXPECT_EQ(maxScoresPerGame("spider_4suit"), 25500);
  EXPECT_EQ(suitArtsLinks("fourtyandeight"), std::optional<std::string_view>("hud_game_icons_big_48"));
  EXPECT_FALSE(maxScoresPerGame("coming_soon"));
  EXPECT_FALSE(suitArtsLinks("coming_soon"));
}

}  // namespace
}  // namespace sol
