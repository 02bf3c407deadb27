/*
 * Checks the sheet loader on a fixture file with 56 frames, on a small description written inline,
 * and on malformed ones that must be refused. Good input is proved by looking names up; bad input
 * must give an empty sheet and a non-empty error.
 */
#include "app/sheets/sheet_info.h"

#include <gtest/gtest.h>

#include <string>

namespace sol {
namespace {

const std::string kFixture =
    std::string(SOLITAIRE_SOURCE_DIR) + "/src/app/sheets/testdata/cards_big_fixture.json";

TEST(SheetInfo, CardFramesHaveTheirIndexes) {
  const auto loaded = loadSheetInfo(kFixture);
  ASSERT_TRUE(loaded.sheet) << loaded.error;
  const SheetInfo& sheet = *loaded.sheet;
  // Indexes follow byte order, so c10_D leads and c2_D comes only fifth, as 1 sorts before 2. The
  // backs begin at 53, right after the last card, because r sorts after c.
  EXPECT_EQ(sheet.getFrameIndex("c10_D"), 1);
  EXPECT_EQ(sheet.getFrameIndex("c2_D"), 5);
  EXPECT_EQ(sheet.getFrameIndex("cA_S"), 39);
  EXPECT_EQ(sheet.getFrameIndex("cQ_W"), 52);
  EXPECT_EQ(sheet.getFrameIndex("rev_default_1"), 53);
  EXPECT_EQ(sheet.getFrameIndex("rev_default_4"), 56);
  EXPECT_EQ(sheet.getSheet().sheetContentWidth, 2048);
  EXPECT_EQ(sheet.getSheet().frames.size(), 56u);
  EXPECT_TRUE(sheet.getSequenceData().empty());
}

TEST(SheetInfo, UnknownNamesYieldNothing) {
  const auto loaded = loadSheetInfo(kFixture);
  ASSERT_TRUE(loaded.sheet);
  EXPECT_FALSE(loaded.sheet->getFrameIndex("hud_icon_lock"));
  EXPECT_FALSE(loaded.sheet->getFrameIndex(""));
  // Lookup is case-sensitive, so the lower-case suit letter finds nothing.
  EXPECT_FALSE(loaded.sheet->getFrameIndex("c10_d"));
  EXPECT_EQ(loaded.sheet->findSequence("button_wide"), nullptr);
  EXPECT_FALSE(SheetInfo().getFrameIndex("c10_D"));
}

// a_pressed is trimmed: it stores 10 x 10 of a 16 x 16 picture from offset 3, 4, and 3 + 10 = 13
// and 4 + 10 = 14 still fit. In the atlas it ends at 50 + 10 = 60 of 64. The names stand in byte
// order, as the parser demands, so the sequence's 1 and 2 are a_idle and a_pressed.
TEST(SheetInfo, TrimmedFramesAndSequencesAreRead) {
  const auto loaded = parseSheetInfo(R"({
    "sheetContentWidth": 64, "sheetContentHeight": 64,
    "frames": [
      {"name": "a_idle", "x": 0, "y": 0, "width": 42, "height": 48,
       "sourceX": 0, "sourceY": 0, "sourceWidth": 48, "sourceHeight": 48},
      {"name": "a_pressed", "x": 0, "y": 50, "width": 10, "height": 10,
       "sourceX": 3, "sourceY": 4, "sourceWidth": 16, "sourceHeight": 16}],
    "sequences": [{"name": "a", "frames": [1, 2], "time": 0, "loopCount": 0}]})");
  ASSERT_TRUE(loaded.sheet) << loaded.error;
  const auto* frame = loaded.sheet->findFrame("a_pressed");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->sourceX, 3);
  EXPECT_EQ(frame->sourceHeight, 16);
  const auto* sequence = loaded.sheet->findSequence("a");
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->frames, (std::vector<int>{1, 2}));
}

struct BadDescription {
  const char* what;
  const char* json;
};

class SheetInfoRejects : public testing::TestWithParam<BadDescription> {};

TEST_P(SheetInfoRejects, WithAClearMessage) {
  // Only the shape of the result is checked, so the wording of a message can change without
  // breaking this.
  const auto loaded = parseSheetInfo(GetParam().json);
  EXPECT_FALSE(loaded.sheet);
  EXPECT_FALSE(loaded.error.empty());
}

// The cases with frames are sound apart from one fault. In "outside" the frame is 4 wide in an
// atlas of 2; "repeated name" keeps both rectangles inside the 8 x 8 atlas so that only the name
// is wrong; "bad sequence index" asks for frame 2 of a single one.
INSTANTIATE_TEST_SUITE_P(
    Malformed, SheetInfoRejects,
    testing::Values(
        BadDescription{"empty", ""},
        BadDescription{"truncated", R"({"sheetContentWidth": 8, "frames": [)"},
        BadDescription{"not an object", "[1, 2]"},
        BadDescription{"no size", R"({"frames": []})"},
        BadDescription{"text size", R"({"sheetContentWidth": "8", "sheetContentHeight": 8, "frames": []})"},
        BadDescription{"outside", R"({"sheetContentWidth": 2, "sheetContentHeight": 8, "frames": [)"
                                  R"({"name":"a","x":0,"y":0,"width":4,"height":4,"sourceX":0,"sourceY":0,"sourceWidth":4,"sourceHeight":4}]})"},
        BadDescription{"negative", R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": [)"
                                   R"({"name":"a","x":-1,"y":0,"width":4,"height":4,"sourceX":0,"sourceY":0,"sourceWidth":4,"sourceHeight":4}]})"},
        BadDescription{"repeated name", R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": [)"
                                        R"({"name":"a","x":0,"y":0,"width":4,"height":4,"sourceX":0,"sourceY":0,"sourceWidth":4,"sourceHeight":4},)"
                                        R"({"name":"a","x":4,"y":4,"width":4,"height":4,"sourceX":0,"sourceY":0,"sourceWidth":4,"sourceHeight":4}]})"},
        BadDescription{"bad sequence index", R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": [)"
                                             R"({"name":"a","x":0,"y":0,"width":4,"height":4,"sourceX":0,"sourceY":0,"sourceWidth":4,"sourceHeight":4}],)"
                                             R"("sequences": [{"name": "s", "frames": [2]}]})"}),
    [](const testing::TestParamInfo<BadDescription>& param) {
      // Test names may hold only letters, digits and underscores, so "not an object" becomes
      // not_an_object. A new case needs a text that fits this and is not already used.
      std::string name = param.param.what;
      for (auto& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(SheetInfo, MissingFileGivesAnErrorNamingIt) {
  const auto loaded = loadSheetInfo("/nonexistent/cards.json");
  EXPECT_FALSE(loaded.sheet);
  EXPECT_NE(loaded.error.find("/nonexistent/cards.json"), std::string::npos);
  // The fallback prints its message on stderr, so a passing run still shows a line about this
  // path.
  EXPECT_TRUE(loadSheetInfoOrEmpty("/nonexistent/cards.json").getSheet().frames.empty());
}

}  // namespace
}  // namespace sol
