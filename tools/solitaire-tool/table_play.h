#pragma once

// One headless game of the card table played by touches: the whole game
// booted on the virtual clock, one deal on the table, and the script's
// actions turned into touches at stage points that the real hit-testing
// delivers. `solitaire-tool play` and the end-to-end tests share it.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "platform/headless/headless.h"
#include "play_script.h"

namespace sol::tool {

struct PlayOptions {
  std::string gameKey;
  std::uint64_t seed = 1;
  // Start from this deal (already checked as a loaded deal is) instead of dealing.
  std::optional<TableConfiguration> deal;
  // A "data.json" document that the game loads at start-up, as it loads its
  // own save (settings, statistics, the saved deal).
  std::optional<nlohmann::json> data;
  // Play the deal saved in `data` (it must be of gameKey) instead of dealing.
  bool resumeSavedDeal = false;
  bool animations = true;
  int windowWidth = 960;
  int windowHeight = 640;
};

// What went wrong with an action; nothing when it was done.
using ActionFailure = std::optional<std::string>;

class TablePlay {
 public:
  explicit TablePlay(const PlayOptions& options);
  TablePlay(const TablePlay&) = delete;
  TablePlay& operator=(const TablePlay&) = delete;
  ~TablePlay();

  // Whether the deal lies on the table; else why not.
  bool ready() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // One script action; shots and dumps are written into `outDir`.
  ActionFailure perform(const ScriptAction& action, const std::filesystem::path& outDir);

  // The actions one by one.
  void tap(platform::Point point);
  void drag(platform::Point from, platform::Point to);
  ActionFailure tapCard(Card face, int number);
  ActionFailure dragCard(Card face, int number, const std::string& zone, int index);
  ActionFailure tapStock();
  void pressUndo();
  void wait(double milliseconds);
  ActionFailure shot(const std::filesystem::path& file);
  ActionFailure dump(const std::filesystem::path& file) const;
  // NAME.json and NAME.gc.json in `outDir`: the two save documents as the
  // game would write them now.
  ActionFailure save(const std::filesystem::path& outDir, const std::string& name) const;
  // Taps the button on screen with this action word; else says which words
  // are on screen.
  ActionFailure press(const std::string& word);

  // Where a card's picture can be touched (see pointWhereTopmost).
  std::optional<platform::Point> cardPoint(Card face, int number);
  // Where to drop on a zone entry: its top card, or its slot when empty.
  std::optional<platform::Point> dropPoint(const std::string& zone, int index,
                                           const std::vector<platform::DisplayObject>& dragged);
  // The picture of a zone entry's top card, or of its slot when it is empty.
  platform::DisplayObject placePicture(const std::string& zone, int index) const;
  // The pictures a drag of this card lifts: a column card with every card
  // above it, any other card alone.
  std::vector<platform::DisplayObject> picturesLiftedWith(Card face, int number) const;
  const CardImage* findCardImage(Card face, int number) const;

  // Whether the game's wiring has replaced the table's stand-in touch
  // handler of the cards (no touch reaches the rules until it has).
  bool touchInputConnected() const;

  App& app() { return *game_->app; }
  Game& game() { return *game_; }
  TableEngine& table() { return *game_->table; }
  const TableConfiguration& deal() const { return game_->app->saved.currentTableConfiguration; }
  platform::headless::Headless& headless() { return run_; }

 private:
  void boot(const PlayOptions& options);
  void startDeal(const PlayOptions& options);
  std::optional<TableConfiguration> dealToPlay(const PlayOptions& options, GameId game);

  platform::headless::Headless run_;
  std::unique_ptr<Game> game_;
  std::string problem_;
};

// Runs the script's lines in order. A malformed script runs no line; the
// first line that cannot be done stops the run. Either is reported as
// "SOURCE:LINE: reason" on `err`. Returns the exit status (0: all done).
int runScript(TablePlay& play, const ParsedScript& script, const std::filesystem::path& outDir, std::ostream& err,
              std::string_view source = "script");

// "SOURCE:LINE: reason" on `err`.
void reportScriptLine(std::ostream& err, std::string_view source, int line, std::string_view reason);

}  // namespace sol::tool
