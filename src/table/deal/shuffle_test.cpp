/*
 * Follows a few known cards through the shuffle with scripted draws, then checks a real deck with
 * seeded ones. The scripted tests fix both the resulting order and the ranges asked for.
 */
#include "table/deal/shuffle.h"

#include <gtest/gtest.h>

#include "app/catalogue/table_templates.h"
#include "table/deal/scripted_random_test_support.h"

namespace sol {
namespace {

// Four different cards to follow through a shuffle.
constexpr Card a{1, Suit::diamonds};
constexpr Card b{2, Suit::hearts};
constexpr Card c{3, Suit::spades};
constexpr Card d{4, Suit::clubs};

TEST(TwoPassShuffle, EachPassDrawsARemainingCardIntoANewList) {
  // Pass one draws b, c, a; pass two draws the 1st, 2nd, 1st of what is left.
  testing::ScriptedRandom random({2, 2, 1, 1, 2, 1});
  // From b, c, a the second pass takes b, then a as the second of c, a, and then c.
  EXPECT_EQ(twoPassShuffle({a, b, c}, random), (Deck{b, a, c}));
  const std::vector<std::pair<int, int>> ranges{{1, 3}, {1, 2}, {1, 1}, {1, 3}, {1, 2}, {1, 1}};
  EXPECT_EQ(random.asked, ranges);
}

TEST(TwoPassShuffle, AlwaysDrawingTheLastCardReversesTwice) {
  struct Last final : platform::RandomSource {
    int between(int, int hi) override { return hi; }
    double unit() override { return 0; }
  } last;
  // The first pass gives d, c, b, a and the second turns it back.
  EXPECT_EQ(twoPassShuffle({a, b, c, d}, last), (Deck{a, b, c, d}));
}

TEST(BuildShuffledDeck, SeededShuffleIsReproducibleAndKeepsTheCards) {
  const GameInfo& spider = *findGameByKey("spider_2suit");
  platform::SeededRandom first(11);
  platform::SeededRandom second(11);
  const Deck shuffled = buildShuffledDeck(spider, first);
  EXPECT_EQ(shuffled, buildShuffledDeck(spider, second));
  EXPECT_NE(shuffled, deckFor(spider));
  Deck sorted = shuffled;
  Deck original = deckFor(spider);
  // Sorted copies compare the cards with their repeats, whatever their order.
  std::sort(sorted.begin(), sorted.end());
  std::sort(original.begin(), original.end());
  EXPECT_EQ(sorted, original);
}

}  // namespace
}  // namespace sol
