// The generated card sheets read through the app's loader: every card name of
// the decks and every back resolves, at the same index in both sheets.

#include <gtest/gtest.h>

#include <string>

#include "app/catalogue/table_templates.h"
#include "app/sheets/sheet_info.h"
#include "records/card_name_test_support.h"

namespace sol {
namespace {

SheetInfo loadCards(const std::string& name) {
  auto result = loadSheetInfo(std::string(SOLITAIRE_RESOURCE_DIR) + "/images/common/" + name + ".json");
  EXPECT_TRUE(result.sheet) << result.error;
  return result.sheet ? *result.sheet : SheetInfo{};
}

TEST(CardSheetsLookup, NamedFramesSitAtTheirIndexesInBothSheets) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"c10_D", 1}, {"cA_S", 39}, {"cQ_W", 52}, {"rev_default_1", 53}, {"rev_default_4", 56}};
  for (const char* sheet : {"cards_big", "cards_small"}) {
    const SheetInfo info = loadCards(sheet);
    for (const auto& c : cases) {
      EXPECT_EQ(info.getFrameIndex(c.name), c.index) << sheet << " " << c.name;
    }
    EXPECT_FALSE(info.getFrameIndex("hud_icon_lock")) << sheet;
  }
}

TEST(CardSheetsLookup, EveryCardOfTheDecksResolves) {
  const SheetInfo big = loadCards("cards_big");
  const SheetInfo small = loadCards("cards_small");
  for (const auto& name : testing::cardNames(deckDouble())) {
    ASSERT_TRUE(big.getFrameIndex(name)) << name;
    EXPECT_EQ(big.getFrameIndex(name), small.getFrameIndex(name)) << name;
  }
}

}  // namespace
}  // namespace sol
