#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>


#include "app/popup/popup.h"
#include "platform/headless/headless.h"
#include "records/card_name_test_support.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

// A player who has seen the how-to-play tip and dealt klondike before, so
// that no tip or first-deal rules popup covers the table.
void skipTableTips(App& app) {
  removePopupLayer(app, app.layers.popupsOverlayGroup);  // the first-run intro over the menu
  app.saved.settings.controlsTut = true;
  app.saved.gatheredData.games[GameId::klondikeMedium].games_played = 1;
}

// The picture of the stock's top card, drawn last of the stock's cards.
const CardImage* topStockCard(const Game& game) {
  const auto& top = game.table->view.pictures.card;
  const auto found = std::find_if(top.rbegin(), top.rend(), [](const CardImage& card) {
    return card.position == "pile";
  });
  return found == top.rend() ? nullptr : &*found;
}

platform::headless::HeadlessOptions options(const std::string& language) {
  platform::headless::HeadlessOptions result;
  result.language = language;
  result.resources = SOLITAIRE_RESOURCE_DIR;
  return result;
}

// The running game with a klondike deal on its table and no tip over it;
// nothing when the deal cannot start.
std::unique_ptr<Game> klondikeOnTheTable(platform::headless::Headless& run) {
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  skipTableTips(*game->app);
  if (!startFreshGame(*game->app, GameId::klondikeMedium)) return nullptr;
  run.advanceFrames(1);
  return game;
}

// Taps the stock's top card and lets the draw land; false when none shows.
bool tapTheStock(platform::headless::Headless& run, const Game& game) {
  const CardImage* stockCard = topStockCard(game);
  if (stockCard == nullptr) return false;
  run.tap(stockCard->picture.x(), stockCard->picture.y());
  run.advanceMs(1000);
  return true;
}

// From launch into the main scene with every real module wired: texts in the
// chosen language, sounds loaded, reminders scheduled, the scene running.
TEST(Game, StartsIntoTheMainSceneWithItsModulesWired) {
  for (const std::string language : {"en", "pl"}) {
    platform::headless::Headless run(options(language));
    auto game = startGame(run.platform());
    run.advanceMs(1500);
    const App& app = *game->app;
    EXPECT_TRUE(app.mainScene) << language;
    EXPECT_FALSE(app.loading.built) << language;
    EXPECT_TRUE(app.locs.getString("TXT_YES").has_value()) << language;
    EXPECT_EQ(run.platform().notifications().scheduled().size(), 3u) << language;
  }
}

TEST(Game, TextsFollowTheLanguageChosenAtStart) {
  platform::headless::Headless english(options("en"));
  platform::headless::Headless polish(options("pl"));
  auto inEnglish = startGame(english.platform());
  auto inPolish = startGame(polish.platform());
  english.advanceMs(1000);
  polish.advanceMs(1000);
  ASSERT_TRUE(inEnglish->app->locs.getString("TXT_YES"));
  ASSERT_TRUE(inPolish->app->locs.getString("TXT_YES"));
  EXPECT_NE(*inEnglish->app->locs.getString("TXT_YES"), *inPolish->app->locs.getString("TXT_YES"));
}

// A deal started in the running game is drawn on the table and saved.
TEST(Game, ADealIsDrawnAndSaved) {
  platform::headless::Headless run(options("en"));
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  ASSERT_TRUE(startFreshGame(*game->app, GameId::klondikeMedium));
  run.advanceFrames(1);
  EXPECT_EQ(game->app->location, Location::game);
  EXPECT_EQ(game->table->view.pictures.card.size(), 52u);
  EXPECT_TRUE(std::filesystem::exists(run.documents() / "data.json"));
}

// Touches on the table reach the rules: a tap on the stock draws a card.
TEST(Game, ATapOnTheStockDrawsACard) {
  platform::headless::Headless run(options("en"));
  auto game = klondikeOnTheTable(run);
  ASSERT_NE(game, nullptr);
  const TableConfiguration& deal = game->app->saved.currentTableConfiguration;
  const std::size_t stock = deal.pile.size();
  ASSERT_TRUE(tapTheStock(run, *game));
  EXPECT_EQ(deal.pile.size(), stock - 1);
  EXPECT_EQ(deal.pileshow.front().size(), 1u);
}

// The in-game undo takes a move back at its experience cost, but not once
// the win sequence runs: the cards left have been scored by then.
TEST(Game, UndoTakesAMoveBackButNotDuringTheWinSequence) {
  platform::headless::Headless run(options("en"));
  auto game = klondikeOnTheTable(run);
  ASSERT_NE(game, nullptr);
  App& app = *game->app;
  const TableConfiguration& deal = app.saved.currentTableConfiguration;
  const std::size_t stock = deal.pile.size();
  ASSERT_TRUE(tapTheStock(run, *game));
  ASSERT_EQ(deal.pile.size(), stock - 1);
  app.saved.gatheredData.expPoints = 100;
  app.menuView.expBar.shownExpPoints = 0;
  game->table->undo.loadPreviousState();
  EXPECT_EQ(deal.pile.size(), stock);
  EXPECT_EQ(app.saved.gatheredData.expPoints, 90);
  ASSERT_TRUE(tapTheStock(run, *game));
  game->showWinningAnimation("pointsScatter");  // the deal counts as won from here
  const int booked = app.saved.gatheredData.expPoints;
  game->table->undo.loadPreviousState();
  EXPECT_TRUE(deal.isEmpty()) << "the won deal stays booked, with nothing to continue";
  EXPECT_EQ(app.saved.gatheredData.expPoints, booked);
}

// The last card sent home ends the deal: the win animation runs and the
// winning screen books the win.
TEST(Game, TheLastCardHomeOpensTheWinningScreen) {
  platform::headless::Headless run(options("en"));
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  skipTableTips(*game->app);
  ASSERT_TRUE(startFreshGame(*game->app, GameId::klondikeMedium));
  TableConfiguration& deal = game->app->saved.currentTableConfiguration;
  // Every card home by suit, but the King of hearts, left alone in column 1.
  std::vector<CardRecord> cards;
  for (const CardRecord* card : cardsLyingOnTable(deal)) cards.push_back(*card);
  std::sort(cards.begin(), cards.end(), [](const CardRecord& a, const CardRecord& b) {
    return a.face.rank < b.face.rank;
  });
  for (auto& list : deal.columns) list.clear();
  deal.pile.clear();
  for (auto& waste : deal.pileshow) waste.clear();
  for (CardRecord card : cards) {
    card.revealed = true;
    if (card.face == testing::cardNamed("cK_H")) {
      deal.columns[0].push_back(card);
    } else {
      deal.base[static_cast<std::size_t>(card.face.suit)].push_back(card);  // D, H, S, W
    }
  }
  deal.askedToComplete = true;
  game->app->screens.updateTableViewFrame(deal, "start");
  const CardImage& king = game->table->view.pictures.card.front();
  ASSERT_EQ(king.face, testing::cardNamed("cK_H"));
  const double x = king.picture.x();
  const double y = king.picture.y();
  run.tap(x, y);
  run.advanceMs(100);
  run.tap(x, y);
  run.advanceMs(8000);
  EXPECT_EQ(game->app->location, Location::winningScreen);
  EXPECT_TRUE(game->app->saved.currentTableConfiguration.isEmpty());
  EXPECT_EQ(game->app->saved.gatheredData.allGamesWon, 1);
}

nlohmann::json savedDocument(const platform::headless::Headless& run, const char* file) {
  std::ifstream in(run.documents() / file);
  return nlohmann::json::parse(in, nullptr, false);
}

// A close writes what happened since the last redraw: the deal's seconds
// and experience, the statistics and the achievements as they stand.
TEST(Game, ClosingSavesTheDealAndProgressAsTheyStand) {
  platform::headless::Headless run(options("en"));
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  App& app = *game->app;
  skipTableTips(app);
  ASSERT_TRUE(startFreshGame(app, GameId::klondikeMedium));
  run.advanceMs(12'500);  // the clock counts; nothing redraws
  ASSERT_GE(app.saved.currentTableConfiguration.currentTime, 12);
  app.saved.gatheredData.expPoints = 77;
  app.saved.achievData.at("achievement_1_1").currentStep = 1;
  closeGame(*game);
  const nlohmann::json data = savedDocument(run, "data.json");
  EXPECT_EQ(data["currentTableConfiguration"]["currentTime"], app.saved.currentTableConfiguration.currentTime);
  EXPECT_EQ(data["gatheredData"]["expPoints"], 77);
  EXPECT_EQ(savedDocument(run, "gcdata.json")["achievData"]["achievement_1_1"]["currentStep"], 1);
}

// Closed while still loading, before the saves were read: writing then
// would put start values over what the player has.
TEST(Game, ClosingBeforeTheSavesAreReadWritesNothing) {
  platform::headless::Headless run(options("en"));
  {
    std::ofstream earned(run.documents() / "data.json");
    earned << R"({"gatheredData": {"expPoints": 5000}})";
  }
  auto game = startGame(run.platform());
  run.advanceFrames(3);
  ASSERT_TRUE(game->app->location == Location::loading);
  closeGame(*game);
  EXPECT_EQ(savedDocument(run, "data.json")["gatheredData"]["expPoints"], 5000);
  EXPECT_FALSE(std::filesystem::exists(run.documents() / "gcdata.json"));
}

// A game destroyed in the middle of a deal, with the bonus bar's sparkles
// and a card move pending, leaves nothing behind that would call into it.
TEST(Game, DestroyedMidDealLeavesNoCallbackBehind) {
  platform::headless::Headless run(options("en"));
  platform::Platform& platform = run.platform();
  const std::size_t listenersBefore = platform.frameListeners().size();
  auto game = startGame(platform);
  run.advanceMs(1500);
  skipTableTips(*game->app);
  ASSERT_TRUE(startFreshGame(*game->app, GameId::klondikeMedium));
  // The play clock's next second redraws the bar and schedules its sparkles.
  for (int frame = 0; frame < 60 && platform.timers().size() == 0; ++frame) run.advanceFrames(1);
  const CardImage* stockCard = topStockCard(*game);
  ASSERT_NE(stockCard, nullptr);
  run.tap(stockCard->picture.x(), stockCard->picture.y());  // a card flies to the waste
  ASSERT_GT(platform.timers().size(), 0u);
  ASSERT_GT(platform.tweens().size(), 0u);
  game.reset();
  EXPECT_EQ(platform.timers().size(), 0u);
  EXPECT_EQ(platform.tweens().size(), 0u);
  EXPECT_EQ(platform.frameListeners().size(), listenersBefore);
  run.advanceMs(2000);  // under AddressSanitizer: no call into the freed game
}

}  // namespace
}  // namespace sol
