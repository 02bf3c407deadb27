// Every game's own follow-up once a move has landed: finished runs leave
// in the spider family, empty columns refill from the reserve in acme and
// acme_2 and from the stock in blockade; every other game changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "table/followup/follow_up.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::kingToAce;
using testing::Names;

enum class After { nothing, finishedRunsLeave, refillFromReserve, refillFromStock };

struct GameRow {
  const char* game;
  After after;
};

const GameRow kGames[] = {
    {"klondike_hard", After::nothing},       {"freecell_2suits", After::nothing},
    {"spider_1suit", After::finishedRunsLeave}, {"klondike_medium", After::nothing},
    {"spider_2suit", After::finishedRunsLeave}, {"alaska", After::nothing},
    {"yukon", After::nothing},               {"acme", After::refillFromReserve},
    {"allinrow", After::nothing},            {"blackhole", After::nothing},
    {"acme_2", After::refillFromReserve},    {"stonewall", After::nothing},
    {"flowergarden", After::nothing},        {"tournament", After::nothing},
    {"fourteenout", After::nothing},         {"ants", After::nothing},
    {"spiderette", After::finishedRunsLeave}, {"fourtyandeight", After::nothing},
    {"spider_4suit", After::finishedRunsLeave}, {"congress", After::nothing},
    {"aceofhearts", After::nothing},         {"canister", After::nothing},
    {"penguin", After::nothing},             {"unlimited", After::nothing},
    {"checker", After::finishedRunsLeave},   {"greatpyramid", After::nothing},
    {"bigforty", After::nothing},            {"blockade", After::refillFromStock},
    {"captivequeens", After::nothing},       {"carpet", After::nothing},
    {"road", After::nothing},                {"montana", After::nothing},
};

using FollowUpPerGame = testing::TableFixture;

TEST_F(FollowUpPerGame, EachGameDoesItsOwnFollowUp) {
  for (const GameRow& row : kGames) {
    SCOPED_TRACE(row.game);
    // A finished run of one suit in column 1, column 2 empty, a card
    // waiting in the reserve and one in the stock.
    deal = build({row.game, {kingToAce("S"), {}}, {{}}, {"-c4_D"}, {}, {}, {"-c3_D"}});
    TableConfiguration expected = deal;
    switch (row.after) {
      case After::finishedRunsLeave:
        expected.base[0] = expected.columns[0];
        expected.columns[0].clear();
        break;
      case After::refillFromReserve:
        expected.columns[1] = expected.reserve;
        expected.reserve.clear();
        break;
      case After::refillFromStock:
        expected.columns[1] = expected.pile;
        expected.columns[1][0].revealed = true;
        expected.pile.clear();
        break;
      case After::nothing:
        break;
    }
    checkForFollowUpActions(deal, sink, true, false);
    // Where the cards lie; what a run is worth is the scoring tables' concern.
    EXPECT_EQ(deal.columns, expected.columns);
    EXPECT_EQ(deal.base, expected.base);
    EXPECT_EQ(deal.reserve, expected.reserve);
    EXPECT_EQ(deal.pile, expected.pile);
  }
}

}  // namespace
}  // namespace sol
