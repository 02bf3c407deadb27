/*
 * Checks the empty tables and unshuffled decks that deals start from. Templates are built from
 * catalogue rows and compared by zone counts, allowances and independence from one another. Decks
 * are turned into card names, so that order and content can be compared as text; the order matters
 * because shuffling starts from it.
 */
#include "app/catalogue/table_templates.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "records/card_name_test_support.h"
#include "registry/games_catalogue.h"

namespace sol {
namespace {

TEST(TableTemplates, ZonesAndAllowances) {
  struct Case {
    const char* key;
    std::size_t columns, foundations, wastes, cells;
    int pilecyclesleft;
    bool askedToComplete;
  };
  // The rows include games that lack a zone altogether, such as captivequeens with no columns and
  // blackhole with no waste.
  const Case cases[] = {
      {"montana", 44, 0, 0, 0, 5, false},     {"captivequeens", 0, 12, 1, 0, 3, false},
      {"greatpyramid", 15, 1, 3, 0, 1, false}, {"unlimited", 7, 8, 1, 0, 1000, false},
      {"tournament", 6, 8, 0, 8, 3, false},   {"blackhole", 17, 1, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The lookup gives nullptr for an unknown key, so each key here must be in the catalogue.
    const auto deal = tableTemplate(*findGameByKey(c.key));
    EXPECT_EQ(deal.game, gameFromKey(c.key));
    EXPECT_EQ(deal.columns.size(), c.columns);
    EXPECT_EQ(deal.base.size(), c.foundations);
    EXPECT_EQ(deal.pileshow.size(), c.wastes);
    EXPECT_EQ(deal.emptyCell.size(), c.cells);
    EXPECT_EQ(deal.pilecyclesleft, c.pilecyclesleft);
    EXPECT_EQ(deal.askedToComplete, c.askedToComplete);
  }
}

TEST(TableTemplates, EveryTemplateStartsEmptyAndAnewEachTime) {
  for (const auto& game : gameCatalogue) {
    auto deal = tableTemplate(game);
    // A zone with no lists passes as well, which suits games that lack it.
    const auto allEmpty = [](const CardLists& zone) {
      return std::all_of(zone.begin(), zone.end(), [](const CardList& l) { return l.empty(); });
    };
    EXPECT_TRUE(allEmpty(deal.columns) && allEmpty(deal.base) && allEmpty(deal.pileshow) &&
                allEmpty(deal.emptyCell) && deal.pile.empty() && deal.reserve.empty())
        << game.key;
    // Changes one template, then asks for another: a template shared between calls would show this
    // card.
    deal.pile.push_back(testing::cardRecord("cA_S", true, 1));
    EXPECT_TRUE(tableTemplate(game).pile.empty());
  }
}

// Tallies copies by name, so the map's size is the number of different cards.
std::map<std::string, int> counts(const std::vector<std::string>& deck) {
  std::map<std::string, int> result;
  for (const auto& name : deck) {
    ++result[name];
  }
  return result;
}

TEST(Decks, FixedOrderAndContent) {
  const auto single = testing::cardNames(deckSingle());
  ASSERT_EQ(single.size(), 52u);
  EXPECT_EQ(std::vector(single.begin(), single.begin() + 5),
            (std::vector<std::string>{"c10_D", "c10_H", "c10_S", "c10_W", "c2_D"}));
  EXPECT_EQ(single.back(), "cQ_W");
  // 52 cards under 52 different names means that none repeats.
  EXPECT_EQ(counts(single).size(), 52u);

  const auto doubled = testing::cardNames(deckDouble());
  // Comparing the whole second half shows that the doubled deck appends a full run instead of
  // pairing equal cards.
  EXPECT_EQ(std::vector(doubled.begin() + 52, doubled.end()), single);

  const auto spades = testing::cardNames(deckSpadesOnly());
  ASSERT_EQ(spades.size(), 104u);
  EXPECT_EQ(std::vector(spades.begin(), spades.begin() + 5),
            (std::vector<std::string>{"c10_S", "c10_S", "c10_S", "c10_S", "c2_S"}));
  // Four spades per rank in each run, and two runs, make 8.
  EXPECT_EQ(counts(spades).at("cA_S"), 8);

  const auto heartsSpades = testing::cardNames(deckHeartsSpades());
  ASSERT_EQ(heartsSpades.size(), 104u);
  EXPECT_EQ(std::vector(heartsSpades.begin(), heartsSpades.begin() + 5),
            (std::vector<std::string>{"c10_H", "c10_H", "c10_S", "c10_S", "c2_H"}));
  // The size assertion above keeps these iterators in range; the two halves must match card for
  // card.
  EXPECT_EQ(std::vector(heartsSpades.begin() + 52, heartsSpades.end()),
            std::vector(heartsSpades.begin(), heartsSpades.begin() + 52));

  // Dropping three ranks in four suits leaves 52 - 12 = 40 cards in their old order. Kings and
  // Queens sort after Jacks, so the last card left is the Jack of the fourth suit.
  const auto montana = testing::cardNames(deckFor(*findGameByKey("montana")));
  EXPECT_EQ(montana.size(), 40u);
  EXPECT_EQ(montana.front(), "c10_D");
  EXPECT_EQ(montana.back(), "cJ_W");
}

}  // namespace
}  // namespace sol
