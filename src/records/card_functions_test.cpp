/*
 * Checks the text functions on valid names with each suit letter and each face value, then on near
 * misses that differ from a card name in one detail, such as a leading zero or a wrong separator.
 */
#include "records/card_functions.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

struct CardCase {
  const char* name;
  int value;
  const char* color;
  char suit;
};

TEST(CardFunctions, ValueColorAndSuitOfANames) {
  const CardCase cases[] = {
      {"c10_H", 10, "red", 'H'}, {"cA_S", 1, "black", 'S'}, {"cK_W", 13, "black", 'W'},
      {"cQ_W", 12, "black", 'W'}, {"c3_S", 3, "black", 'S'}, {"c3_D", 3, "red", 'D'},
      {"c3_H", 3, "red", 'H'},   {"cJ_D", 11, "red", 'D'},
  };
  for (const auto& card : cases) {
    SCOPED_TRACE(card.name);
    EXPECT_EQ(returnCardValue(card.name), card.value);
    EXPECT_EQ(returnCardColor(card.name), card.color);
    EXPECT_EQ(returnCardSuit(card.name), card.suit);
  }
}

TEST(CardFunctions, OnlyTheFiftyTwoNamesAreCardNames) {
  for (const char* name : {"cA_D", "c10_W", "cK_H", "c2_S"}) {
    EXPECT_TRUE(isCardName(name)) << name;
  }
  for (const char* name : {"", "c1_D", "c11_H", "c02_S", "cA_X", "A_S", "cA-S", "cAA_S", "c10_", "rev_default_1"}) {
    EXPECT_FALSE(isCardName(name)) << name;
    // Only non-negative is asked for, because returnCardValue is looser than isCardName: "c11_H"
    // is no card name but still reads as 11.
    EXPECT_GE(returnCardValue(name), 0);
  }
}

}  // namespace
}  // namespace sol
