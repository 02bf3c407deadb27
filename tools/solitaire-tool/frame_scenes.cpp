/*
 * Builds game situations that move on step by step, so that a caller can draw the stage after each
 * one. The table scenes share a base that owns a headless play with its popups cleared, and their
 * constructors add a held touch, a flying run or a popup on top. The menu scene boots a game of
 * its own, as it needs no deal. Callers test showing(), call restart() when it is false, then
 * step() and draw; only the flying run ends by itself and overrides the first two.
 */
#include "solitaire-tool/frame_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/popup/popup.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "screens/info/info_screens.h"
#include "solitaire-tool/table_play.h"

namespace sol::tool {
namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;
// Bounds the wait for the menu, so a game that never reaches it cannot hang the constructor.
constexpr int kBootFrameLimit = 300;

PlayOptions tableOptions(const std::string& gameKey) {
  PlayOptions options;
  options.gameKey = gameKey;
  options.windowWidth = kWindowWidth;
  options.windowHeight = kWindowHeight;
  return options;
}

// A deal on the table with nothing over it, a second of play passed.
class TableScene : public FrameScene {
 public:
  explicit TableScene(const std::string& gameKey) : play_(tableOptions(gameKey)) {
    removePopupLayer(play_.app(), play_.app().layers.popupsOverlayGroup);
    play_.headless().advanceMs(1000);
  }
  platform::Platform& platform() override { return play_.headless().platform(); }
  void step() override { play_.headless().advanceFrames(1); }

 protected:
  TablePlay play_;
};

// Presses on the last card of the last column and never lifts the touch, so the card stays in hand
// for the whole scene.
class DraggedCard final : public TableScene {
 public:
  DraggedCard() : TableScene("klondike_medium") {
    const CardRecord top = play_.deal().columns.back().back();
    // The fixed point stands in when the card's place on the table cannot be found.
    start_ = play_.cardPoint(top.face, top.number).value_or(platform::Point{400, 150});
    play_.headless().touchDown(start_.x, start_.y);
  }
  // Round and round a circle, as a hand that hesitates over the table.
  void step() override {
    ++frame_;
    const double angle = frame_ * 0.3;
    // The path is centred 120 to the left of the press, reaching 60 to either side and 40 up and
    // down. At 0.3 radians a step, one turn takes about 21 steps.
    play_.headless().touchMove(start_.x - 120 + 60 * std::cos(angle), start_.y + 40 * std::sin(angle));
  }

 private:
  platform::Point start_;
  int frame_ = 0;
};

// Puts the card `face` (either copy) at `column`'s entry `at` by swapping
// it with the card there, so the deck stays whole; both places keep their
// face up or down.
void placeCard(TableConfiguration& deal, Card face, std::size_t column, std::size_t at) {
  // Only the columns are searched, so a card still in the pile is not found and the deal stays as
  // it was.
  CardRecord& target = deal.columns[column][at];
  for (CardList& list : deal.columns) {
    for (CardRecord& card : list) {
      if (card.face == face && &card != &target) {
        std::swap(card.face, target.face);
        std::swap(card.number, target.number);
        return;
      }
    }
  }
}

// Works on its own copy of the deal. The stock is spread first because that brings its cards into
// placeCard's reach and leaves face-up cards at the column ends, where the run goes.
TableConfiguration spiderWithARun(TableConfiguration deal) {
  spreadTheStock(deal);
  const std::size_t first = deal.columns[0].size();
  const Card run[] = {{kQueen, Suit::spades}, {kJack, Suit::spades}, {10, Suit::spades}, {9, Suit::spades}};
  // The run fills the last four places, queen first: with 11 cards in the column these are entries
  // 7 to 10. Cards already placed have other faces, so later swaps leave them alone. The column
  // must hold at least four cards, or the index wraps around.
  for (std::size_t i = 0; i < 4; ++i) placeCard(deal, run[i], 0, first - 4 + i);
  // The king gives the queen's run a legal place to land.
  placeCard(deal, {kKing, Suit::hearts}, 1, deal.columns[1].size() - 1);
  return deal;
}

// Replays one flight as often as asked: restart() puts the prepared deal back and drags the run
// again, so each flight starts from the same cards.
class RunInFlight final : public TableScene {
 public:
  RunInFlight() : TableScene("spider_4suit"), app_(play_.app()), start_(spiderWithARun(play_.deal())) { restart(); }
  bool showing() const override { return inFlight_ && app_.transiting; }
  void restart() override {
    app_.saved.currentTableConfiguration = start_;
    app_.screens.updateTableViewFrame(app_.saved.currentTableConfiguration, "");
    play_.headless().advanceFrames(2);
    // Four from the end is the queen, the card that leads the run laid by spiderWithARun.
    const CardRecord& lead = start_.columns[0][start_.columns[0].size() - 4];
    // A value returned by dragCard counts as a refused move; showing() then stays false.
    inFlight_ = !play_.dragCard(lead.face, lead.number, "columns", 2).has_value();
  }

 private:
  App& app_;
  TableConfiguration start_;
  bool inFlight_ = false;
};

class MenuScene final : public FrameScene {
 public:
  MenuScene() : run_(options()) {
    game_ = startGame(run_.platform());
    for (int i = 0; i < kBootFrameLimit && !game_->app->mainScene; ++i) run_.advanceFrames(1);
    run_.advanceMs(500);
    removePopupLayer(*game_->app, game_->app->layers.popupsOverlayGroup);
    run_.advanceFrames(1);
  }
  // The game goes first, while the platform it was started on still exists.
  ~MenuScene() override { game_.reset(); }
  platform::Platform& platform() override { return run_.platform(); }
  // The fill's sparkles come every frame while the bar is marked filling.
  void step() override {
    game_->app->menuView.expBar.expBarAnimating = true;
    run_.advanceFrames(1);
  }

 private:
  static platform::headless::HeadlessOptions options() {
    platform::headless::HeadlessOptions result;
    result.windowWidth = kWindowWidth;
    result.windowHeight = kWindowHeight;
    result.resources = SOLITAIRE_RESOURCE_DIR;
    return result;
  }

  platform::headless::Headless run_;
  std::unique_ptr<Game> game_;
};

// The base constructor clears the popups and lets its second pass before this one opens, so the
// first steps catch the popup still opening.
class PopupScene final : public TableScene {
 public:
  PopupScene() : TableScene("klondike_medium") { showInfoScreen(play_.app(), GameId::klondikeMedium); }
};

}  // namespace

// Deals the pile out face up, one card to each column in turn: 50 cards over 10 columns add five
// to each. An empty pile changes nothing; otherwise there must be at least one column.
void spreadTheStock(TableConfiguration& deal) {
  std::size_t column = 0;
  for (CardRecord card : deal.pile) {
    card.revealed = true;
    deal.columns[column].push_back(card);
    column = (column + 1) % deal.columns.size();
  }
  deal.pile.clear();
}

std::unique_ptr<FrameScene> restingKlondike() { return std::make_unique<TableScene>("klondike_medium"); }
std::unique_ptr<FrameScene> draggedKlondikeCard() { return std::make_unique<DraggedCard>(); }
std::unique_ptr<FrameScene> spiderRunInFlight() { return std::make_unique<RunInFlight>(); }
std::unique_ptr<FrameScene> menuWithSparkles() { return std::make_unique<MenuScene>(); }
std::unique_ptr<FrameScene> popupOverTable() { return std::make_unique<PopupScene>(); }

}  // namespace sol::tool
