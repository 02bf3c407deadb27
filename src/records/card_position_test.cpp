/*
 * Looks up cards on a hand-built table that has cards in each zone and compares the whole
 * CardPosition, so an index set for a wrong zone fails too.
 */
#include "records/card_position.h"

#include <gtest/gtest.h>

#include "records/card_name_test_support.h"

namespace sol {
namespace {

CardRecord card(const char* name, int number) { return testing::cardRecord(name, true, number); }

TableConfiguration twoDeckTable() {
  TableConfiguration deal;
  deal.game = GameId::tournament;
  deal.columns = {{card("c2_D", 1)}, {card("c5_S", 2), card("c7_H", 3)}};
  deal.base = {{}, {card("cA_H", 4), card("c2_H", 5)}};
  deal.pile = {card("c9_D", 6), card("c7_H", 7)};
  deal.pileshow = {{card("c4_W", 8)}};
  deal.emptyCell = {{}, {}, {card("cK_S", 9)}};
  // Five copies of one face, told apart by number alone: number 14 must be found at index 5.
  for (int n = 10; n <= 14; ++n) {
    deal.reserve.push_back(card("c3_D", n));
  }
  deal.moveStack = {card("c8_D", 99)};
  return deal;
}

TEST(ReturnCardPosition, FindsEachZone) {
  struct Case {
    const char* name;
    int number;
    CardPosition expected;
  };
  // Fields not named in a row are 0 and are compared as well. The last row pairs cQ_H with number
  // 1, which belongs to c2_D, so matching by number alone would fail it.
  const Case cases[] = {
      {"c7_H", 3, {.column = 2, .cPos = 2}},
      {"c2_H", 5, {.base = 2, .bPos = 2}},
      {"c7_H", 7, {.pile = 1}},  // same name as the column card, told apart by number
      {"c4_W", 8, {.shownPile = 1, .sPos = 1}},
      {"cK_S", 9, {.emptyCell = 3}},
      {"c3_D", 14, {.reserve = 5, .rPos = 5}},
      {"c8_D", 99, {}},  // the selection is not searched
      {"cQ_H", 1, {}},
  };
  const auto deal = twoDeckTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.number));
    EXPECT_EQ(returnCardPosition(deal, testing::cardNamed(c.name), c.number), c.expected);
  }
}

}  // namespace
}  // namespace sol
