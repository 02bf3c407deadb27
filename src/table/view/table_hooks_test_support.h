/*
 * Lets a test see and steer what the table asks of other modules. TableFakeLinks is the object the
 * table engine is linked to; it forwards a call to the std::function of that name in
 * TableHookFakes, turning game ids into text keys on the way. The default functions, save
 * closedDealGame, append a line to the shared `calls` list, which a test then compares with the
 * calls it expects. The links refer to the fakes and the fakes to the list, so the list must be
 * made first and outlive both.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "registry/games_catalogue.h"
#include "records/card_name.h"
#include "table/view/table_engine.h"

namespace sol::testing {

// Fakes of the table's calls into other modules, as functions a test may
// replace. By default each notes itself in `calls` ("showInfoScreen
// klondike_medium") and answers "no".
struct TableHookFakes {
  explicit TableHookFakes(std::vector<std::string>& calls) {
    // The inner lambda copies `call`, which ends with this helper, but refers to `calls`, so the
    // notes of different fakes land in one list in the order they were made.
    const auto noting = [&calls](std::string call) { return [&calls, call] { calls.push_back(call); }; };
    const auto answeringNo = [&calls](std::string call) {
      return [&calls, call] {
        calls.push_back(call);
        return false;
      };
    };
    checkIfGameWon = answeringNo("checkIfGameWon");
    areAllBasesFilled = answeringNo("areAllBasesFilled");
    askToCompleteDeal = noting("askToCompleteDeal");
    showWinningAnimation = [&calls](const std::string& kind) { calls.push_back("showWinningAnimation " + kind); };
    settleWinInProgress = answeringNo("settleWinInProgress");
    // Answers no game and leaves no note. updateTableViewFrame asks this before drawing and stops
    // when a game is named, so a default naming one would keep the table from being drawn.
    closedDealGame = [] { return std::optional<GameId>(); };
    showControlsTutorial = noting("showControlsTutorial");
    showVisibilityTutorial = noting("showVisibilityTutorial");
    showInfoScreen = [&calls](const std::string& game) { calls.push_back("showInfoScreen " + game); };
    showSettingsScreen = noting("showSettingsScreen");
    showLockedInfoScreen = [&calls](const std::string& game, const std::string& code) {
      calls.push_back("showLockedInfoScreen " + game + " " + code);
    };
    loadPreviousState = noting("loadPreviousState");
    // The notes of the three placement questions share the prefix canBePlaced, by which a test can
    // filter them out.
    canBePlacedOnCard = [&calls](Card face, int number) {
      calls.push_back("canBePlacedOnCard " + cardName(face) + " " + std::to_string(number));
      return false;
    };
    canBePlacedOnBase = [&calls](int base) {
      calls.push_back("canBePlacedOnBase " + std::to_string(base));
      return false;
    };
    canBePlacedOnColumn = [&calls](int column) {
      calls.push_back("canBePlacedOnColumn " + std::to_string(column));
      return false;
    };
  }

  // A test may assign a new function at any time. The replacement notes nothing unless it does so
  // itself, and an emptied std::function throws std::bad_function_call when called.
  std::function<bool()> checkIfGameWon;
  std::function<bool()> areAllBasesFilled;
  std::function<void()> askToCompleteDeal;
  std::function<void(const std::string& kind)> showWinningAnimation;
  std::function<bool()> settleWinInProgress;
  std::function<std::optional<GameId>()> closedDealGame;
  std::function<void()> showControlsTutorial;
  std::function<void()> showVisibilityTutorial;
  std::function<void(const std::string& game)> showInfoScreen;
  std::function<void()> showSettingsScreen;
  std::function<void(const std::string& game, const std::string& code)> showLockedInfoScreen;
  std::function<void()> loadPreviousState;
  std::function<bool(Card face, int number)> canBePlacedOnCard;
  std::function<bool(int base)> canBePlacedOnBase;
  std::function<bool(int column)> canBePlacedOnColumn;
};

// The table's links, each call run by the fake of that name.
class TableFakeLinks final : public TablePopups, public WinFlow, public PlacementQuestions, public UndoStep {
 public:
  explicit TableFakeLinks(TableHookFakes& fakes) : f(fakes) {}

  void showControlsTutorial() override { f.showControlsTutorial(); }
  void showVisibilityTutorial() override { f.showVisibilityTutorial(); }
  void showInfoScreen(GameId game) override { f.showInfoScreen(std::string(gameKey(game))); }
  void showSettingsScreen() override { f.showSettingsScreen(); }
  // Noted by the words the tests read: the key and the type code.
  void showLockedInfoScreen(std::optional<GameId> game) override {
    // Without a game there is no key or type code to look up, so the coming-soon constants fill
    // both places of the note.
    if (game) {
      f.showLockedInfoScreen(std::string(gameKey(*game)), std::string(gameInfo(*game).typeCode));
    } else {
      f.showLockedInfoScreen(std::string(kComingSoonKey), std::string(kComingSoonCode));
    }
  }
  bool checkIfGameWon() override { return f.checkIfGameWon(); }
  bool areAllBasesFilled() override { return f.areAllBasesFilled(); }
  void askToCompleteDeal() override { f.askToCompleteDeal(); }
  void showWinningAnimation(const std::string& kind) override { f.showWinningAnimation(kind); }
  bool settleWinInProgress() override { return f.settleWinInProgress(); }
  std::optional<GameId> closedDealGame() override { return f.closedDealGame(); }
  bool canBePlacedOnCard(Card face, int number) override { return f.canBePlacedOnCard(face, number); }
  bool canBePlacedOnBase(int base) override { return f.canBePlacedOnBase(base); }
  bool canBePlacedOnColumn(int column) override { return f.canBePlacedOnColumn(column); }
  void loadPreviousState() override { f.loadPreviousState(); }

 private:
  // A reference, not a copy, so a fake replaced after the engine was wired takes effect at the
  // next call.
  TableHookFakes& f;
};

// Touches on a stock slot noted as "onStockSlotTap".
inline void noteStockSlotTaps(TableEngine& engine, std::vector<std::string>& calls) {
  // Replaces the handler the engine had. The touch itself is not read, and the answer is true each
  // time.
  engine.onStockSlotTap = [&calls](const platform::TouchEvent&) {
    calls.push_back("onStockSlotTap");
    return true;
  };
}

}  // namespace sol::testing
