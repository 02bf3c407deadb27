/*
 * Deals every game of the catalogue and checks its layout: all cards and places on screen, no two
 * visible places overlapping, and room for a whole deck in one zone. The deals use a fixed seed,
 * so a failure repeats. Screens larger than the 480 by 320 design space are judged with their
 * extra margins.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "registry/games_catalogue.h"
#include "app/state/app_hooks_test_support.h"
#include "app/state/app_state.h"
#include "records/card_name_test_support.h"
#include "table/deal/start_fresh_game.h"
#include "table/layout/table_layout.h"

namespace sol {

// Names the game in failure messages instead of dumping its bytes.
void PrintTo(const GameInfo& game, std::ostream* out) { *out << game.key; }

namespace {

struct Screen {
  const char* label;
  double width;
  double height;
};

constexpr Screen kScreens[] = {{"exact", 480, 320}, {"wider", 568, 320}, {"taller", 480, 360}};

LayoutInputs inputsFor(const Screen& screen) {
  LayoutInputs inputs;
  inputs.actualWidth = screen.width;
  inputs.actualHeight = screen.height;
  return inputs;
}

// The screen in design units; the design space sits centred in it.
bool onScreen(const Box& box, const Screen& screen) {
  // Half of the extra width lies on either side: at 568 wide the bar is 44, so x may run from -44
  // to 524. At 360 high, y may run from -20 to 340.
  const double barX = (screen.width - 480) / 2;
  const double barY = (screen.height - 320) / 2;
  // Lets a box that touches the edge pass despite rounding.
  constexpr double kSlack = 1e-9;
  return box.left() >= -barX - kSlack && box.right() <= 480 + barX + kSlack &&
         box.top() >= -barY - kSlack && box.bottom() <= 320 + barY + kSlack;
}

// Compared with the number of cards laid out, this shows whether the layout dropped or doubled
// any.
std::size_t cardCount(const TableConfiguration& deal) {
  std::size_t count = deal.pile.size() + deal.reserve.size();
  for (const CardLists* zone : {&deal.columns, &deal.base, &deal.pileshow, &deal.emptyCell}) {
    for (const CardList& list : *zone) {
      count += list.size();
    }
  }
  return count;
}

CardList allCards(const TableConfiguration& deal) {
  CardList cards = deal.pile;
  cards.insert(cards.end(), deal.reserve.begin(), deal.reserve.end());
  for (const CardLists* zone : {&deal.columns, &deal.base, &deal.pileshow, &deal.emptyCell}) {
    for (const CardList& list : *zone) {
      cards.insert(cards.end(), list.begin(), list.end());
    }
  }
  return cards;
}

void expectEverythingOnScreen(const TableLayout& table, const Screen& screen) {
  for (const CardGeometry& card : table.cards) {
    EXPECT_TRUE(onScreen(card.box, screen)) << cardName(card.face) << " #" << card.number;
  }
  for (const SlotGeometry& slot : table.slots) {
    EXPECT_TRUE(onScreen(slot.box, screen)) << "place " << slot.index;
    // A fan shadow that is not drawn may lie anywhere, whereas cards and places are checked even
    // when hidden.
    if (slot.hasFanShadow && slot.fanShadow.visible) {
      EXPECT_TRUE(onScreen(slot.fanShadow.box, screen)) << "fan shadow " << slot.index;
    }
  }
}

class DealtTable : public ::testing::TestWithParam<GameInfo> {
 protected:
  TableConfiguration deal() {
    // The random source and the hooks are declared before the app that uses them, so they outlive
    // it. The deal is returned as a copy because the app ends with this function.
    platform::SeededRandom random(7);
    testing::NotedAppHooks noted;
    App app(random, noted.links());
    EXPECT_TRUE(startFreshGame(app, gameOf(GetParam())));
    return app.saved.currentTableConfiguration;
  }
};

TEST_P(DealtTable, LaysOutEveryCardInsideTheScreen) {
  const TableConfiguration dealt = deal();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.label);
    const TableLayout table = computeTableLayout(dealt, inputsFor(screen));
    EXPECT_TRUE(table.problems.empty());
    EXPECT_EQ(table.cards.size(), cardCount(dealt));
    expectEverythingOnScreen(table, screen);
  }
}

TEST_P(DealtTable, DrawsNoTwoPlacesOverEachOther) {
  const TableLayout table = computeTableLayout(deal(), LayoutInputs{});
  for (std::size_t a = 0; a < table.slots.size(); ++a) {
    for (std::size_t b = a + 1; b < table.slots.size(); ++b) {
      const SlotGeometry& one = table.slots[a];
      const SlotGeometry& other = table.slots[b];
      // Hidden places may share a spot with others, so only pairs that are both drawn count.
      if (one.visible && other.visible) {
        EXPECT_FALSE(one.box.overlaps(other.box)) << "places " << a << " and " << b;
      }
    }
  }
}

// However the play goes, a zone never holds more than the whole deck: piled
// into the first list of any zone, the deck still stays on screen.
TEST_P(DealtTable, KeepsAWholeDeckInOneZoneOnScreen) {
  const TableConfiguration dealt = deal();
  const CardList everything = allCards(dealt);
  for (CardLists TableConfiguration::*zone :
       {&TableConfiguration::columns, &TableConfiguration::base, &TableConfiguration::pileshow}) {
    TableConfiguration piled = dealt;
    // A game without this zone has no first list to pile the deck into.
    if ((piled.*zone).empty()) {
      continue;
    }
    // Every zone is emptied first, so that each card lies on the table once, in the piled list.
    piled.pile.clear();
    piled.reserve.clear();
    for (CardLists* lists : {&piled.columns, &piled.base, &piled.pileshow, &piled.emptyCell}) {
      for (CardList& list : *lists) {
        list.clear();
      }
    }
    (piled.*zone)[0] = everything;
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(screen.label);
      expectEverythingOnScreen(computeTableLayout(piled, inputsFor(screen)), screen);
    }
  }
  TableConfiguration reserve = dealt;
  // The other zones keep their cards here, and games without a reserve are tried too; only what
  // gets laid out is checked.
  reserve.reserve = everything;
  expectEverythingOnScreen(computeTableLayout(reserve, LayoutInputs{}), kScreens[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DealtTable, ::testing::ValuesIn(gameCatalogue),
                         [](const ::testing::TestParamInfo<GameInfo>& row) {
                           // The key becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(row.param.key);
                         });

}  // namespace
}  // namespace sol
