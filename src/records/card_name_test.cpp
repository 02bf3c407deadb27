/*
 * Checks reading a name into a Card, writing it back, and refusing texts that are close to a name.
 * The fixed examples pin the actual spelling, while the round trip covers the whole deck.
 */
#include "records/card_name.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

struct CardCase {
  const char* name;
  int rank;
  CardColour colour;
  Suit suit;
};

TEST(CardName, RankColourAndSuitOfNames) {
  const CardCase cases[] = {
      {"c10_H", 10, CardColour::red, Suit::hearts},   {"cA_S", 1, CardColour::black, Suit::spades},
      {"cK_W", 13, CardColour::black, Suit::clubs},   {"cQ_W", 12, CardColour::black, Suit::clubs},
      {"c3_S", 3, CardColour::black, Suit::spades},   {"c3_D", 3, CardColour::red, Suit::diamonds},
      {"c3_H", 3, CardColour::red, Suit::hearts},     {"cJ_D", 11, CardColour::red, Suit::diamonds},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    const auto card = cardFromName(expected.name);
    // An assertion that ends the test, because the lines below dereference the card.
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->rank, expected.rank);
    EXPECT_EQ(card->colour(), expected.colour);
    EXPECT_EQ(card->suit, expected.suit);
  }
}

// Goes through 4 suits of 13 ranks. A round trip alone would also pass if both directions shared a
// wrong table, so two names are spelled out at the end.
TEST(CardName, EveryCardWritesTheNameItIsReadFrom) {
  int names = 0;
  for (const Suit suit : {Suit::diamonds, Suit::hearts, Suit::spades, Suit::clubs}) {
    for (int rank = kAce; rank <= kKing; ++rank) {
      const Card card{rank, suit};
      EXPECT_EQ(cardFromName(cardName(card)), card) << cardName(card);
      ++names;
    }
  }
  EXPECT_EQ(names, 52);
  EXPECT_EQ(cardName(Card{10, Suit::diamonds}), "c10_D");
  EXPECT_EQ(cardName(Card{kAce, Suit::clubs}), "cA_W");
}

TEST(CardName, OnlyTheFiftyTwoNamesAreCards) {
  for (const char* name : {"cA_D", "c10_W", "cK_H", "c2_S"}) {
    EXPECT_TRUE(cardFromName(name).has_value()) << name;
  }
  // Each text breaks one part of the form: "c11_H" uses a number where a letter belongs, "cA-S"
  // has the wrong separator, and "c10_" ends without a suit, which puts "0" where the underscore
  // should be.
  for (const char* name : {"", "c1_D", "c11_H", "c02_S", "cA_X", "A_S", "cA-S", "cAA_S", "c10_", "rev_default_1"}) {
    EXPECT_FALSE(cardFromName(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace sol
