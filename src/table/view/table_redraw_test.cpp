/*
 * Checks the redraw and the after-move step on a headless app, from the layers and pictures they
 * leave to the save file, the win test and the tips. A test builds a TableTestApp, deals a game by
 * key, changes the deal or the settings and redraws. It then looks at the view state, the text of
 * the save file or the calls noted in hookCalls. dealOnly leaves the deal undrawn so that a test
 * can alter it before the first redraw, while dealAndDraw runs a start redraw at once. Each test,
 * and each case of a table of cases, has its own app, so no state carries over.
 */
#include "table/view/table_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "records/card_name_test_support.h"
#include "table/view/table_test_support.h"

namespace sol {
namespace {

using testing::TableTestApp;

// Matches a whole note, arguments included: "showInfoScreen" alone does not find "showInfoScreen
// klondike_medium".
bool called(const std::vector<std::string>& hookCalls, const std::string& call) {
  return std::find(hookCalls.begin(), hookCalls.end(), call) != hookCalls.end();
}

// Calls after the given point, without the rules' placement questions.
std::vector<std::string> callsOf(const std::vector<std::string>& hookCalls, std::size_t from) {
  std::vector<std::string> calls;
  for (std::size_t i = from; i < hookCalls.size(); ++i) {
    // rfind with position 0 can match only at the front of the note, so this is a prefix test.
    if (hookCalls[i].rfind("canBePlaced", 0) != 0) calls.push_back(hookCalls[i]);
  }
  return calls;
}

TEST(TableRedraw, StartReplacesTheLayersAndAPlainRedrawKeepsTheTableLayer) {
  TableTestApp t;
  // Set to another screen first, so the check below proves that the redraw itself moves the app to
  // the game.
  t.app->location = Location::mainMenu;
  platform::DisplayObject oldLayer = t.stage().newGroup();
  t.app->layers.mainGameGroup = oldLayer;
  t.dealAndDraw("klondike_medium");
  EXPECT_EQ(t.app->location, Location::game);
  EXPECT_FALSE(oldLayer.alive());
  // These handles are kept across the next redraw. Comparing them with the app's current layers
  // tells a kept object from one made anew.
  platform::DisplayObject table = t.app->layers.mainGameGroup;
  platform::DisplayObject moving = t.app->layers.cardMoveGroup;
  platform::DisplayObject peg = t.engine.view.hud.leftPeg.button;
  ASSERT_TRUE(table.alive() && moving.alive() && peg.alive());
  platform::DisplayObject firstCard = t.engine.view.pictures.card.front().picture;

  t.redraw();
  EXPECT_TRUE(table.alive());
  EXPECT_EQ(t.app->layers.mainGameGroup, table);
  EXPECT_TRUE(peg.alive()) << "a plain redraw keeps the buttons";
  EXPECT_FALSE(moving.alive()) << "the moving-cards layer is made anew";
  EXPECT_TRUE(t.app->layers.cardMoveGroup.alive());
  EXPECT_FALSE(firstCard.alive()) << "no card picture survives a redraw";
  EXPECT_EQ(t.engine.view.pictures.card.size(), 52u);
  EXPECT_EQ(t.engine.view.pictures.columnPosition.size(), 7u);
}

// A card sheet's texture that counts how often its pixels were let go.
class CountingTexture final : public platform::Texture {
 public:
  // Takes over path and size only, which leaves release as a counter with no pixels behind it.
  explicit CountingTexture(const platform::Texture& like) : Texture(like.path(), like.width(), like.height()) {}
  void release() const override { ++released; }
  // Mutable because release is const and the test holds the texture through a pointer to const.
  mutable int released = 0;
};

// Swaps the bound sheet for one with the same frames over a counting texture, and returns that
// texture for the test to read. It must run before the first draw, or pictures would already use
// the old sheet.
std::shared_ptr<const CountingTexture> countReleases(BoundSheet& bound) {
  const auto texture = std::make_shared<const CountingTexture>(*bound.sheet->texture());
  std::vector<platform::SheetFrame> frames;
  // Sheet frames are numbered from 1, so the last index is frameCount itself.
  for (int i = 1; i <= bound.sheet->frameCount(); ++i) frames.push_back(*bound.sheet->frame(i));
  bound.sheet = std::make_shared<const platform::ImageSheet>(texture, std::move(frames));
  return texture;
}

// Only the sheet of the chosen card size stays decoded once the table shows it.
TEST(TableRedraw, LetsTheCardSheetNotInUseGo) {
  TableTestApp t;
  const auto small = countReleases(t.app->art.cardsSheetSmall);
  const auto normal = countReleases(t.app->art.cardsSheetNormal);
  t.app->saved.settings.cardSize = "small";
  t.dealAndDraw("klondike_medium");
  // Asks only that a release happened, not how often, since a redraw may let an unused sheet go
  // again.
  EXPECT_GT(normal->released, 0);
  EXPECT_EQ(small->released, 0);
  t.app->saved.settings.cardSize = "large";
  // A plain redraw is enough for the new size to take hold and the small sheet to be let go.
  t.redraw();
  EXPECT_GT(small->released, 0);
}

TEST(TableRedraw, EveryRedrawWritesTheSaveFile) {
  TableTestApp t;
  t.dealAndDraw("spider_1suit");
  EXPECT_NE(t.savedFile().find("\"spider_1suit\""), std::string::npos);
  // Changed in memory only, so the number can reach the file only through the redraw that follows.
  t.deal().currentScore = 12345;
  t.redraw();
  EXPECT_NE(t.savedFile().find("12345"), std::string::npos);
}

TEST(TableRedraw, CancelsCardAnimationsFirst) {
  TableTestApp t;
  t.dealAndDraw("yukon");
  bool cancelled = false;
  platform::TweenOptions options;
  // The redraw cancels the tweens of the cards by tag, so a tween without this one would not show
  // what is tested here.
  options.tag = "cardTag";
  options.onCancel = [&] { cancelled = true; };
  t.platform().tweens().to(t.engine.view.pictures.card.front().picture, platform::TweenTargets().x(0), options);
  t.app->transiting = true;
  t.redraw();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(t.app->transiting);
}

TEST(TableRedraw, UndoButtonShownExactlyWhileASnapshotExists) {
  TableTestApp t;
  TableConfiguration& deal = t.dealAndDraw("freecell_2suits");
  const HudButton& undo = t.engine.view.hud.undoButton;
  EXPECT_FALSE(undo.button.isVisible());
  // The copy is made before the assignment, so the snapshot holds the deal as it was and does not
  // point to itself.
  deal.previousStates = std::make_shared<TableConfiguration>(deal);
  t.redraw();
  EXPECT_TRUE(undo.button.isVisible());
  EXPECT_TRUE(undo.symbol.isVisible());
  deal.previousStates = std::make_shared<TableConfiguration>();  // a snapshot naming no game
  t.redraw();
  EXPECT_FALSE(undo.button.isVisible());
}

// One branch of the win reaction: the answers given to the table and the calls that must follow,
// in order. `expected` has no entry for the foundation question, because the replacement fake for
// it leaves no note.
struct WinCase {
  const char* game;
  bool won;
  bool askedToComplete;
  bool allBasesFilled;
  std::vector<std::string> expected;
};

TEST(TableRedraw, WinTestBranches) {
  // A won klondike deal is first offered completion; once asked, it gets the animation only with
  // the foundations full. Fourteenout makes no offer, so its result rests on the foundations
  // alone, even with askedToComplete false.
  const std::vector<WinCase> cases{
      {"klondike_medium", false, false, true, {"checkIfGameWon"}},
      {"klondike_medium", true, false, true, {"checkIfGameWon", "askToCompleteDeal"}},
      {"klondike_medium", true, true, true, {"checkIfGameWon", "showWinningAnimation pointsScatter"}},
      {"klondike_medium", true, true, false, {"checkIfGameWon"}},
      {"fourteenout", true, false, true, {"checkIfGameWon", "showWinningAnimation pointsScatter"}},
      {"fourteenout", true, false, false, {"checkIfGameWon"}},
  };
  for (const WinCase& c : cases) {
    TableTestApp t;
    t.dealOnly(c.game).askedToComplete = c.askedToComplete;
    t.tableHooks.checkIfGameWon = [&] {
      t.hookCalls.push_back("checkIfGameWon");
      return c.won;
    };
    t.tableHooks.areAllBasesFilled = [&] { return c.allBasesFilled; };
    // Taken after the deal is made, so only calls of the redraw are compared.
    const std::size_t before = t.hookCalls.size();
    t.redraw(kStartMode);
    EXPECT_EQ(callsOf(t.hookCalls, before), c.expected) << c.game << " won " << c.won << " asked " << c.askedToComplete;
  }
}

TEST(TableRedraw, TheRedrawOnlyDrawsAndTheAfterMoveStepSavesAsksAndTips) {
  struct Case {
    std::string_view mode;
    bool asks;  // the win test and the due tip
  };
  for (const Case& c : {Case{kStartMode, true}, Case{kRelayoutMode, false}}) {
    TableTestApp t;
    t.app->saved.settings.controlsTut = false;  // the how-to-play tip is due
    t.dealOnly("klondike_medium");
    // Called directly rather than through updateTableViewFrame, which would run the after-move
    // step at once and hide which of the two did what.
    redrawTable(t.engine, t.deal(), c.mode);
    EXPECT_EQ(t.engine.view.pictures.card.size(), 52u) << c.mode;
    // savedFile gives an empty text when there is no file to read, so this means that nothing was
    // saved.
    EXPECT_EQ(t.savedFile(), "") << c.mode;
    EXPECT_FALSE(called(t.hookCalls, "checkIfGameWon") || called(t.hookCalls, "showControlsTutorial")) << c.mode;

    afterTableChange(t.engine, t.deal(), c.mode);
    EXPECT_NE(t.savedFile().find("\"klondike_medium\""), std::string::npos) << c.mode;
    EXPECT_EQ(called(t.hookCalls, "checkIfGameWon"), c.asks) << c.mode;
    EXPECT_EQ(called(t.hookCalls, "showControlsTutorial"), c.asks) << c.mode;
  }
}

// One state of the player's records and the single tip it must open. timeAfter shows the side
// effect: opening the rules moves currentTime on by one, from 0 to 1 or from 1 to 2, and the other
// cases leave it alone.
struct TipCase {
  const char* name;
  bool controlsTut;
  int gamesPlayed;
  int currentTime;
  int allGamesWon;
  std::string cardSize;
  std::string expectedCall;  // "" for none
  int timeAfter;
};

// The cases stand on both sides of each limit: 5 wins against 4, and time 16 against 15. The first
// also meets the terms of the rules tip, which shows that the how-to-play tip goes first.
TEST(TableRedraw, OpensTheFirstDueTip) {
  const std::vector<TipCase> cases{
      {"how to play first", false, 1, 0, 5, "large", "showControlsTutorial", 0},
      {"rules at the first deal", true, 1, 0, 5, "large", "showInfoScreen klondike_medium", 1},
      {"rules again at time 1", true, 1, 1, 5, "large", "showInfoScreen klondike_medium", 2},
      {"card size after 5 wins", true, 2, 16, 5, "large", "showVisibilityTutorial", 16},
      {"not at 4 wins", true, 2, 16, 4, "large", "", 16},
      {"not before 16 s", true, 2, 15, 5, "large", "", 15},
      {"not with small cards", true, 2, 16, 5, "small", "", 16},
  };
  for (const TipCase& c : cases) {
    TableTestApp t;
    t.app->saved.settings.controlsTut = c.controlsTut;
    t.app->saved.settings.cardSize = c.cardSize;
    t.app->saved.gatheredData.games[GameId::klondikeMedium].games_played = c.gamesPlayed;
    t.app->saved.gatheredData.allGamesWon = c.allGamesWon;
    t.dealOnly("klondike_medium").currentTime = c.currentTime;
    t.redraw(kStartMode);
    for (const char* tip : {"showControlsTutorial", "showInfoScreen klondike_medium", "showVisibilityTutorial"}) {
      // An empty expectedCall equals none of the three names, so such a case requires that no tip
      // opened.
      EXPECT_EQ(called(t.hookCalls, tip), c.expectedCall == tip) << c.name << ": " << tip;
    }
    EXPECT_EQ(t.deal().currentTime, c.timeAfter) << c.name;
  }
}

TEST(TableRedraw, TheAppHookRedrawsThisTable) {
  TableTestApp t;
  t.dealOnly("acme");
  // Goes through the app's own hook, which TableTestApp ties to its engine, instead of calling the
  // redraw directly.
  t.app->screens.updateTableViewFrame(t.deal(), "start");
  EXPECT_EQ(t.engine.view.pictures.card.size(), 52u);
  EXPECT_TRUE(t.engine.view.hud.leftPeg.button.alive());
}

TEST(TableRedraw, ARecordShortOfItsZonesDrawsWhatItHolds) {
  TableTestApp t;
  TableConfiguration& deal = t.dealOnly("klondike_medium");
  deal.columns.resize(3);  // a hand-edited save, short of four columns
  deal.base.clear();
  // A selection of one card still in the deal and one numbered 999 that was made up here, so the
  // marking of the selection meets a card without a picture.
  deal.moveStack = {deal.columns[2].back(), testing::cardRecord("cK_S", true, 999)};
  t.redraw(kStartMode);
  const TablePictures& pictures = t.engine.view.pictures;
  EXPECT_FALSE(pictures.layout.problems.empty());
  EXPECT_EQ(pictures.columnPosition.size(), 3u) << "a zone the record lacks gets no place";
  EXPECT_TRUE(pictures.basePosition.empty());
  EXPECT_GT(pictures.card.size(), 0u);
}

}  // namespace
}  // namespace sol
