#pragma once

// A card table on a headless platform with the generated artwork: an app as
// start-up leaves it, its table engine wired to the redraw, fakes of the
// table's other calls, and deals of any game by key.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "table/view/table_engine.h"
#include "table/view/table_hooks_test_support.h"
#include "table/view/table_redraw.h"

namespace sol::testing {

struct TableTestApp : ShellTestApp {
  TableTestApp() {
    noteStockSlotTaps(engine, hookCalls);
    hooks.updateTableViewFrame = [this](TableConfiguration& table, const std::string& mode) {
      updateTableViewFrame(engine, table, mode);
    };
    app->saved.settings.controlsTut = true;  // no how-to-play tip unless a test asks for it
  }

  TableConfiguration& deal() { return app->saved.currentTableConfiguration; }

  // A fresh deal of the game, not yet drawn.
  TableConfiguration& dealOnly(const std::string& key) {
    const GameInfo* game = findGameByKey(key);
    deal() = dealGame(*game, buildShuffledDeck(*game, app->random), app->random);
    return deal();
  }

  // A fresh deal of the game drawn by a "start" redraw.
  TableConfiguration& dealAndDraw(const std::string& key) {
    dealOnly(key);
    redraw(kStartMode);
    return deal();
  }

  void redraw(std::string_view mode = {}) { updateTableViewFrame(engine, deal(), mode); }

  std::string savedFile() const {
    std::ifstream in(run.documents() / "data.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TableHookFakes tableHooks{hookCalls};
  TableFakeLinks tableLinks{tableHooks};
  TableEngine engine{*app, tableLinksTo(tableLinks)};
};

}  // namespace sol::testing
