#include "table/deal/shuffle.h"

#include "app/catalogue/table_templates.h"

namespace sol {
namespace {

std::vector<std::string> drawAll(std::vector<std::string> source, platform::RandomSource& random) {
  std::vector<std::string> drawn;
  drawn.reserve(source.size());
  while (!source.empty()) {
    const int pick = random.between(1, static_cast<int>(source.size()));
    const auto at = source.begin() + (pick - 1);
    drawn.push_back(std::move(*at));
    source.erase(at);
  }
  return drawn;
}

}  // namespace

std::vector<std::string> twoPassShuffle(std::vector<std::string> deck,
                                        platform::RandomSource& random) {
  return drawAll(drawAll(std::move(deck), random), random);
}

std::vector<std::string> buildShuffledDeck(const GameInfo& game, platform::RandomSource& random) {
  return twoPassShuffle(deckFor(game), random);
}

}  // namespace sol
