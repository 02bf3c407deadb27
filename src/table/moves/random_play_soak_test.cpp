// Thousands of random touches, stock taps, drops and undos on seeded deals of
// every game, with the table checked after each one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "registry/games_catalogue.h"
#include "app/catalogue/table_templates.h"
#include "app/persistence/saved_deal.h"
#include "records/records_json.h"
#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "table/followup/follow_up.h"
#include "table/moves/selection.h"
#include "table/moves/table_invariants_test_support.h"
#include "table/moves/table_touch.h"
#include "table/rules/game_rules.h"
#include "table/rules/hint_places.h"
#include "table/rules/zones.h"
#include "table/stock/stock_actions.h"
#include "table/undo/undo_chain.h"
#include "table/win/win_check.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

using testing::foundationsInOrder;
using testing::identities;
using testing::sameShape;
using Slot = TouchTarget::Kind;

// Together these give 750 random steps for each game.
constexpr int kDealsPerGame = 3;
constexpr int kStepsPerDeal = 250;

// Writes the deal to JSON, restores it and compares the two. The expected copy drops its link to
// earlier states, so the restored deal must come back without an undo chain. A restore that
// succeeds but reports a problem counts as a failure too.
bool reloadsTheSame(const TableConfiguration& deal) {
  Problems problems;
  const auto restored = restoreSavedDeal(nlohmann::json(deal), gameKnowledge(), problems);
  TableConfiguration unchained = deal;
  unchained.previousStates = nullptr;
  return restored && problems.empty() && *restored == unchained;
}

// Plays one deal by random choice. The choices come from a generator separate from the one in
// `play`, so picking a target does not use up numbers meant for the deal's own shuffling.
class RandomPlayer {
 public:
  int moves = 0;  // legal moves made

  RandomPlayer(DealInPlay play, platform::RandomSource& choices, bool animationsOn)
      : play_(play), choices_(choices), animationsOn_(animationsOn) {}

  // One roll from 1 to 100 picks the action: 6 in 100 tap the stock, 4 undo, 3 drop on nothing and
  // the other 87 touch something. With nothing selected, these split into 37 tops, 35 cards and 15
  // slots. With a selection they split into 47 hinted places, 12 touches of the lead, 16 cards and
  // 12 slots.
  void step() {
    const int roll = choices_.between(1, 100);
    if (roll <= 6) {
      onEmptyPileTap(play_);
    } else if (roll <= 10) {
      loadPreviousState(play_.deal, play_.sink, false);
    } else if (roll <= 13) {
      dropOnNothing(play_.deal);
    } else if (deal().moveStack.empty()) {
      touchAndSettle(roll <= 50 ? randomTop() : roll <= 85 ? randomCard() : randomSlot());
    } else {
      touchAndSettle(roll <= 60 ? hintedPlace() : roll <= 72 ? theLead() : roll <= 88 ? randomCard() : randomSlot());
    }
  }

 private:
  TableConfiguration& deal() { return play_.deal; }

  // Needs at least one card on the table, or the range would run from 0 to -1. It is also the
  // fallback of the other pickers.
  TouchTarget randomCard() {
    const auto cards = cardsLyingOnTable(deal());
    const auto* card = cards[static_cast<std::size_t>(choices_.between(0, static_cast<int>(cards.size()) - 1))];
    return TouchTarget::card(card->face, card->number);
  }

  // The top of a column, waste, cell or the reserve: the cards most often movable.
  TouchTarget randomTop() {
    std::vector<const CardRecord*> tops;
    for (const CardLists* zone : {&deal().columns, &deal().pileshow, &deal().emptyCell}) {
      for (const auto& list : *zone) {
        if (!list.empty()) {
          tops.push_back(&list.back());
        }
      }
    }
    if (!deal().reserve.empty()) {
      tops.push_back(&deal().reserve.back());
    }
    if (tops.empty()) {
      return randomCard();
    }
    const auto* card = tops[static_cast<std::size_t>(choices_.between(0, static_cast<int>(tops.size()) - 1))];
    return TouchTarget::card(card->face, card->number);
  }

  // Needs a selection; step() calls it only when moveStack is not empty.
  TouchTarget theLead() {
    const CardRecord& lead = deal().moveStack.front();
    return TouchTarget::card(lead.face, lead.number);
  }

  TouchTarget randomSlot() {
    // Draws the kind by its numeric value, so the range depends on the order of TouchTarget::Kind.
    const auto kind = static_cast<Slot>(choices_.between(1, 6));
    const std::size_t count = kind == Slot::columnSlot ? deal().columns.size()
                              : kind == Slot::baseSlot ? deal().base.size()
                              : kind == Slot::cellSlot ? deal().emptyCell.size()
                                                       : 1;
    // The lower bound of 1 keeps the range valid for a zone without lists, so a touch on a place
    // that does not exist can occur.
    return TouchTarget::slot(kind, choices_.between(1, static_cast<int>(std::max<std::size_t>(count, 1))));
  }

  // Mostly legal moves: a place the hints would mark.
  TouchTarget hintedPlace() {
    const auto places = legalDestinations(deal());
    if (places.empty()) {
      return randomCard();
    }
    const HintPlace& place = places[static_cast<std::size_t>(choices_.between(0, static_cast<int>(places.size()) - 1))];
    switch (place.kind) {
      case HintPlace::Kind::card:
        return TouchTarget::card(place.face, place.number);
      case HintPlace::Kind::columnSlot:
        return TouchTarget::slot(Slot::columnSlot, place.index);
      case HintPlace::Kind::baseSlot:
        return TouchTarget::slot(Slot::baseSlot, place.index);
      case HintPlace::Kind::cellSlot:
        return TouchTarget::slot(Slot::cellSlot, place.index);
    }
    return randomCard();
  }

  // Counts only touches reported as a move, then lets their consequences finish before the next
  // step, either at once or as if each animation had landed.
  void touchAndSettle(const TouchTarget& target) {
    if (onTableTouch(play_, target).kind == TableChange::Kind::moved) {
      ++moves;
    }
    if (!animationsOn_) {
      settleFollowUps(play_.deal, play_.sink);
      // The call in the condition does the work, so the body is empty. The cap of 20 ends the loop
      // even if no redraw is ever asked for.
      return;
    }
    // Every animation lands: the follow-up runs until it asks for a redraw.
    for (int landed = 0; landed < 20 && !checkForFollowUpActions(play_.deal, play_.sink, true, false).redraw; ++landed) {
    }
    checkIfGameWon(deal());
  }

  DealInPlay play_;
  platform::RandomSource& choices_;
  bool animationsOn_;
};

TEST(RandomPlay, EveryGameKeepsItsTableSound) {
  for (const GameInfo& game : gameCatalogue) {
    SCOPED_TRACE(game.key);
    const TableConfiguration blank = tableTemplate(game);
    int movesInGame = 0;
    for (int round = 0; round < kDealsPerGame; ++round) {
      // Fixed seeds make a failure repeatable. Menu place 12 in round 2 gives 12002, and the
      // choices then use 12009.
      const auto seed = static_cast<std::uint64_t>(1000 * game.menuPlace + round);
      platform::SeededRandom dealRandom{seed};
      TableConfiguration dealt = dealGame(game, buildShuffledDeck(game, dealRandom), dealRandom);
      int experience = 0;
      const int shownExperience = 0;
      RecordScoreSink sink{dealt, experience, shownExperience};
      // Taken before the first step; each later state must hold exactly these cards, none lost or
      // doubled.
      const auto expected = identities(dealt);
      platform::SeededRandom choices{seed + 7};
      // Rounds 0 and 2 play with animations, round 1 without, so both ways of settling are covered
      // in each game.
      RandomPlayer player({dealt, sink, dealRandom}, choices, round % 2 == 0);
      for (int step = 0; step < kStepsPerDeal; ++step) {
        player.step();
        const TableConfiguration& deal = dealt;
        // Checked after every step, so the first broken state ends the test and its step number
        // points to the action that caused it.
        ASSERT_EQ(identities(deal), expected) << "step " << step;
        ASSERT_TRUE(selectionMatchesTable(deal)) << "step " << step;
        ASSERT_TRUE(sameShape(deal, blank)) << "step " << step;
        ASSERT_TRUE(foundationsInOrder(deal)) << "step " << step;
        ASSERT_LE(undoDepth(deal), kUndoLimit);
        ASSERT_GE(deal.pilecyclesleft, 0);
        ASSERT_TRUE(reloadsTheSame(deal)) << "step " << step;
      }
      movesInGame += player.moves;
    }
    // The walk must really play the game, not only bounce off it.
    EXPECT_GT(movesInGame, 0);
  }
}

}  // namespace
}  // namespace sol
