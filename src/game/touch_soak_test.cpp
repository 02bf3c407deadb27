// Random play of every game through the touch path: taps and drags on card
// and slot pictures, the stock and the undo button, legal and illegal, with
// animations on and off, some touches landing while cards still glide. The
// table is checked after every touch, and the saved "data.json" whenever
// the table has settled.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "registry/games_catalogue.h"
#include "app/persistence/saved_deal.h"
#include "records/records_json.h"
#include "solitaire-tool/table_play.h"
#include "solitaire-tool/touch_points.h"
#include "table/moves/selection.h"
#include "table/moves/table_invariants_test_support.h"
#include "table/rules/game_rules.h"
#include "table/rules/hint_places.h"
#include "table/save_checks/game_knowledge.h"

namespace sol {
namespace {

using platform::DisplayObject;
using platform::Point;
using testing::tableFault;

constexpr int kTouchesPerRun = 90;
constexpr double kSettleMs = 800;
constexpr int kMovesAtLeast = 1;

std::size_t undoSteps(const TableConfiguration& deal) {
  std::size_t steps = 0;
  for (auto state = deal.previousStates; state != nullptr; state = state->previousStates) ++steps;
  return steps;
}

// The "data.json" of the run holds the table as it lies (without the undo
// chain; the play time ticks on between two saves).
std::string saveFault(const std::filesystem::path& documents, const TableConfiguration& deal) {
  std::ifstream in(documents / "data.json");
  const auto saved = nlohmann::json::parse(in, nullptr, false);
  if (saved.is_discarded() || !saved.contains("currentTableConfiguration")) return "data.json is unreadable";
  Problems problems;
  const auto restored = restoreSavedDeal(saved["currentTableConfiguration"], gameKnowledge(), problems);
  TableConfiguration unchained = deal;
  unchained.previousStates = nullptr;
  if (!restored || !problems.empty()) return "data.json does not reload";
  unchained.currentTime = restored->currentTime;
  // A shake cut short by the next touch empties the selection without the
  // redraw (and save) that its end would have made.
  if (unchained.moveStack.empty()) unchained.moveStack = restored->moveStack;
  if (*restored != unchained) {
    return "data.json holds another table: " + nlohmann::json::diff(nlohmann::json(*restored), nlohmann::json(unchained)).dump();
  }
  return {};
}

class TouchPlayer {
 public:
  TouchPlayer(tool::TablePlay& play, std::uint64_t seed) : play_(play), choices_(seed) {}

  // One random touch; true when the table is left to settle after it.
  bool step() {
    const int roll = between(1, 100);
    if (roll <= 7) {
      play_.pressUndo();
    } else if (roll <= 13) {
      (void)play_.tapStock();
    } else if (roll <= 17) {
      touchNothing(roll % 2 == 0);
    } else if (deal().moveStack.empty()) {
      roll <= 45 ? tapTopCard() : roll <= 60 ? tapAnyCard() : roll <= 85 ? dragToLegalPlace() : tapAnyPlace();
    } else {
      roll <= 60 ? tapLegalPlace() : roll <= 70 ? tapLead() : roll <= 85 ? tapAnyCard() : tapAnyPlace();
    }
    const bool settle = between(1, 100) <= 75;
    play_.wait(settle ? kSettleMs : between(0, 3) * 33.0);
    return settle;
  }

 private:
  const TableConfiguration& deal() const { return play_.deal(); }
  int between(int low, int high) { return choices_.between(low, high); }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
  }

  void touchAt(const DisplayObject& picture, const std::vector<DisplayObject>& passOver = {}) {
    if (const auto point = tool::pointWhereTopmost(play_.headless().platform().stage(), picture, passOver)) {
      play_.tap(*point);
    }
  }
  void tapCard(const CardRecord& card) {
    if (const CardImage* image = play_.findCardImage(card.face, card.number)) touchAt(image->picture);
  }

  std::vector<CardRecord> tops() const {
    std::vector<CardRecord> found;
    for (const CardLists* zone : {&deal().columns, &deal().pileshow, &deal().emptyCell}) {
      for (const CardList& list : *zone) {
        if (!list.empty()) found.push_back(list.back());
      }
    }
    if (!deal().reserve.empty()) found.push_back(deal().reserve.back());
    return found;
  }
  std::vector<CardRecord> allCards() const {
    std::vector<CardRecord> found;
    for (const CardRecord* card : cardsLyingOnTable(deal())) found.push_back(*card);
    return found;
  }

  void tapTopCard() {
    const auto found = tops();
    if (!found.empty()) tapCard(pick(found));
  }
  void tapAnyCard() { tapCard(pick(allCards())); }
  void tapLead() { tapCard(deal().moveStack.front()); }

  // A zone entry's top card or slot; most of these are no place to go.
  std::pair<std::string, int> anyPlace() {
    static const std::vector<std::string> zones{"columns", "base", "emptyCell", "reserve", "pileshow", "pile"};
    const std::string& zone = pick(zones);
    const std::size_t count = zone == "columns" ? deal().columns.size()
                              : zone == "base"  ? deal().base.size()
                              : zone == "emptyCell" ? deal().emptyCell.size()
                              : zone == "pileshow"  ? deal().pileshow.size()
                                                    : 1;
    return {zone, between(1, static_cast<int>(std::max<std::size_t>(count, 1)))};
  }
  void tapAnyPlace() {
    const auto [zone, index] = anyPlace();
    touchAt(play_.placePicture(zone, index));
  }

  DisplayObject hintPicture(const HintPlace& place) const {
    switch (place.kind) {
      case HintPlace::Kind::card: {
        const CardImage* image = play_.findCardImage(place.face, place.number);
        return image != nullptr ? image->picture : DisplayObject{};
      }
      case HintPlace::Kind::columnSlot:
        return play_.placePicture("columns", place.index);
      case HintPlace::Kind::baseSlot:
        return play_.placePicture("base", place.index);
      case HintPlace::Kind::cellSlot:
        return play_.placePicture("emptyCell", place.index);
    }
    return {};
  }

  void tapLegalPlace() {
    const auto places = legalDestinations(deal());
    if (places.empty()) return tapAnyCard();
    touchAt(hintPicture(pick(places)));
  }

  // Drags a card to where the rules would let it go, or (when none) anywhere.
  void dragToLegalPlace() {
    const auto found = tops();
    if (found.empty()) return;
    const CardRecord card = pick(found);
    const auto from = play_.cardPoint(card.face, card.number);
    if (!from) return;
    TableConfiguration lifted = deal();
    lifted.moveStack = {card};
    const auto places = legalDestinations(lifted);
    const auto dragged = play_.picturesLiftedWith(card.face, card.number);
    std::optional<Point> to;
    if (!places.empty()) {
      to = tool::pointWhereTopmost(play_.headless().platform().stage(), hintPicture(pick(places)), dragged);
    } else {
      const auto [zone, index] = anyPlace();
      to = play_.dropPoint(zone, index, dragged);
    }
    if (to) play_.drag(*from, *to);
  }

  // A tap or a drop on the bare table, or off it.
  void touchNothing(bool drop) {
    const Point nowhere{static_cast<double>(between(-20, 500)), static_cast<double>(between(-20, 340))};
    const auto found = tops();
    const auto from = found.empty() ? std::nullopt : play_.cardPoint(found.front().face, found.front().number);
    if (drop && from) {
      play_.drag(*from, nowhere);
    } else {
      play_.tap(nowhere);
    }
  }

  tool::TablePlay& play_;
  platform::SeededRandom choices_;
};

class TouchSoak : public ::testing::TestWithParam<std::string> {};

TEST_P(TouchSoak, RandomTouchesKeepTheTableSoundAndSaved) {
  for (const bool animations : {true, false}) {
    SCOPED_TRACE(animations ? "animations on" : "animations off");
    tool::PlayOptions options;
    options.gameKey = GetParam();
    options.seed = animations ? 7 : 8;
    options.animations = animations;
    tool::TablePlay play(options);
    ASSERT_TRUE(play.ready()) << play.problem();
    if (!play.touchInputConnected()) GTEST_SKIP() << "the game does not wire touch input to the table yet";
    const TableConfiguration dealt = play.deal();
    TouchPlayer player(play, options.seed * 31);
    int moves = 0;  // touches that moved cards from one zone to another
    for (int touch = 1; touch <= kTouchesPerRun; ++touch) {
      const std::size_t snapshots = undoSteps(play.deal());
      const bool settled = player.step();
      if (undoSteps(play.deal()) > snapshots) ++moves;
      ASSERT_EQ(tableFault(play.deal(), dealt), "") << "after touch " << touch;
      if (settled && !play.app().transiting) {
        ASSERT_EQ(saveFault(play.headless().documents(), play.deal()), "") << "after touch " << touch;
      }
    }
    EXPECT_GE(moves, kMovesAtLeast) << "random touches should play the game";
  }
}

std::vector<std::string> everyGame() {
  std::vector<std::string> keys;
  for (const GameInfo& game : gameCatalogue) keys.emplace_back(game.key);
  return keys;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TouchSoak, ::testing::ValuesIn(everyGame()),
                         [](const ::testing::TestParamInfo<std::string>& game) { return game.param; });

}  // namespace
}  // namespace sol
