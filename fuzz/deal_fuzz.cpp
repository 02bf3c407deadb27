// A `--deal` file: checked as a deal loaded from "data.json" is and, when it
// is playable, played on the headless table by touches.
#include <nlohmann/json.hpp>


#include "app/persistence/saved_deal.h"
#include "fuzz_support.h"
#include "solitaire-tool/table_play.h"
#include "table/save_checks/game_knowledge.h"

namespace {

std::size_t cardsOnTable(const sol::TableConfiguration& deal) { return sol::cardsLyingOnTable(deal).size(); }

void play(const sol::TableConfiguration& deal) {
  sol::tool::PlayOptions options;
  options.gameKey = gameKey(*deal.game);
  options.deal = deal;
  // With animations off, one bounded wait at the end is what the moves get to settle in before the
  // recount.
  options.animations = false;
  sol::tool::TablePlay table(options);
  if (!table.ready()) return;
  // Counted on the table as TablePlay set it up, so the final comparison is between two states of
  // the same table.
  const std::size_t cards = cardsOnTable(table.deal());
  table.tapStock();
  // The columns come from the input deal, not the live table, so a tap may name a card that an
  // earlier tap has already moved.
  for (const auto& column : deal.columns) {
    if (!column.empty()) table.tapCard(column.back().face, column.back().number);
  }
  table.pressUndo();
  table.wait(1000);
  sol::fuzz::expect(table.deal().isEmpty() || cardsOnTable(table.deal()) == cards, "no card lost or made");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sol::fuzz::QuietErrors quiet;
  // Parsing with exceptions off turns malformed text into a discarded value, which ends the run
  // quietly.
  const nlohmann::json document = nlohmann::json::parse(sol::fuzz::textOf(data, size), nullptr, false);
  if (document.is_discarded()) return 0;
  sol::Problems problems;
  const auto deal = sol::restoreSavedDeal(document, sol::gameKnowledge(), problems);
  if (deal && !deal->isEmpty()) play(*deal);
  return 0;
}
