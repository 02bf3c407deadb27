// Checks the generated common sheets against the frame table the app and the
// art tool share (assets/common/frames.json).

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sheets/sheet_info.h"

namespace sol {
namespace {

const std::string kCommonDir = std::string(SOLITAIRE_RESOURCE_DIR) + "/images/common/";

// Parsing throws when the file cannot be read or is malformed, which fails the calling test.
nlohmann::json frameTable() {
  std::ifstream in(std::string(SOLITAIRE_SOURCE_DIR) + "/assets/common/frames.json");
  return nlohmann::json::parse(in);
}

// A fatal assertion cannot be used in a function that returns a value, so a bad sheet records a
// failure and comes back empty. That record is what keeps FramesDoNotOverlapInTheAtlas from
// passing over an empty frame list.
SheetInfo load(const std::string& name) {
  auto result = loadSheetInfo(kCommonDir + name + ".json");
  EXPECT_TRUE(result.sheet) << result.error;
  return result.sheet ? *result.sheet : SheetInfo{};
}

// Width and height from the PNG header.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& path) {
  // A PNG starts with an 8-byte signature, then the length and type of the IHDR chunk, 4 bytes
  // each, so the width sits at 16 and the height at 20. A file that cannot be opened leaves the
  // header zero and yields 0 x 0.
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) {
    // Big-endian: bytes 0, 0, 8, 0 give 8 << 8 = 2048. The bytes are widened to unsigned first,
    // since shifting a promoted int by 24 could reach its sign bit.
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
  };
  return {word(16), word(20)};
}

// The parameter is the file stem shared by a sheet's .json and .png.
class CommonSheet : public testing::TestWithParam<const char*> {};

TEST_P(CommonSheet, HoldsEveryFrameOfTheTableAtItsNaturalSize) {
  const SheetInfo sheet = load(GetParam());
  const auto table = frameTable();
  // Equal counts plus finding each table name also rule out extra frames in the sheet, provided
  // the table repeats no name.
  ASSERT_EQ(sheet.getSheet().frames.size(), table["frames"].size());
  for (const auto& entry : table["frames"]) {
    const auto name = entry["name"].get<std::string>();
    const SheetFrame* frame = sheet.findFrame(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->sourceWidth, entry["width"].get<int>()) << name;
    EXPECT_EQ(frame->sourceHeight, entry["height"].get<int>()) << name;
  }
  EXPECT_EQ(pngSize(kCommonDir + GetParam() + ".png"), std::make_pair(2048u, 2048u));
}

TEST_P(CommonSheet, FramesDoNotOverlapInTheAtlas) {
  const SheetInfo sheet = load(GetParam());
  const auto& frames = sheet.getSheet().frames;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Starting at i + 1 takes each pair once. Two rectangles are apart when one ends at or before
    // the other's start on either axis, so touching edges are allowed: a frame at x 0 with width
    // 160 does not overlap one at x 160.
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const auto &a = frames[i], &b = frames[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
}

TEST_P(CommonSheet, KeepsTheFixedFrameLayout) {
  const SheetInfo sheet = load(GetParam());
  struct Fixed {
    const char* name;
    int width, height, sourceWidth, sourceHeight;
  };
  // The first two numbers are the stored rectangle, the last two the untrimmed picture. Only
  // hud_arrow_right_pressed differs: it stores 42 of 48 columns, and with sourceX at 0 the six cut
  // ones are on the right.
  const std::vector<Fixed> fixed = {
      {"vy_goldenFieldFrame", 160, 212, 160, 212},  {"vy_goldenFieldFrame_5", 160, 212, 160, 212},
      {"vy_goldenFieldFrame_6", 160, 212, 160, 212}, {"vy_goldenFieldFrame_A", 160, 212, 160, 212},
      {"vy_goldenFieldFrame_E", 160, 212, 160, 212}, {"vy_goldenFieldFrame_K", 160, 212, 160, 212},
      {"vy_goldenFieldFrame_Q", 160, 212, 160, 212}, {"vy_goldenFieldFrame_sad", 160, 212, 160, 212},
      {"vy_goldenFieldFrame_x", 160, 212, 160, 212}, {"vy_validcardmarker", 176, 233, 176, 233},
      {"hud_arrow_left_idle", 48, 48, 48, 48},       {"hud_arrow_left_pressed", 48, 48, 48, 48},
      {"hud_arrow_right_idle", 48, 48, 48, 48},      {"hud_arrow_right_pressed", 42, 48, 48, 48},
      {"hud_background_black", 160, 240, 160, 240},
  };
  for (const auto& f : fixed) {
    const SheetFrame* frame = sheet.findFrame(f.name);
    ASSERT_NE(frame, nullptr) << f.name;
    EXPECT_EQ(frame->width, f.width) << f.name;
    EXPECT_EQ(frame->height, f.height) << f.name;
    EXPECT_EQ(frame->sourceWidth, f.sourceWidth) << f.name;
    EXPECT_EQ(frame->sourceHeight, f.sourceHeight) << f.name;
    EXPECT_EQ(frame->sourceX, 0) << f.name;
    EXPECT_EQ(frame->sourceY, 0) << f.name;
  }
}

TEST_P(CommonSheet, HasTheFramesNamedByPattern) {
  const SheetInfo sheet = load(GetParam());
  std::vector<std::string> names;
  for (const char* base : {"popup_grey_240x240", "popup_grey_240x265", "popup_grey_360x240"}) {
    for (const char* piece : {"_left", "_right", "_center"}) names.push_back(std::string(base) + piece);
  }
  // Each pair is a group and its number of tiers: 5 + 5 + 1 + 5 + 1 gives 17 names.
  for (const auto& [group, tiers] : std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 1}, {4, 5}, {5, 1}}) {
    for (int tier = 1; tier <= tiers; ++tier) {
      names.push_back("hud_icon_achievement_" + std::to_string(group) + "_" + std::to_string(tier));
    }
  }
  for (int k = 1; k <= 5; ++k) names.push_back("hud_particle_" + std::to_string(k));
  // Only presence is tested, whatever the index. The card name after the loop must be absent, as
  // cards have sheets of their own.
  for (const auto& name : names) EXPECT_TRUE(sheet.getFrameIndex(name)) << name;
  EXPECT_FALSE(sheet.getFrameIndex("c10_D"));
}

TEST_P(CommonSheet, SequencesHaveTheirFramesInOrder) {
  const SheetInfo sheet = load(GetParam());
  const auto table = frameTable();
  ASSERT_EQ(sheet.getSequenceData().size(), table["sequences"].size());
  for (const auto& entry : table["sequences"]) {
    const auto name = entry["name"].get<std::string>();
    const SheetSequence* sequence = sheet.findSequence(name);
    ASSERT_NE(sequence, nullptr) << name;
    std::vector<int> expected;
    // A frame name the sheet lacks becomes 0, which no loaded sequence can hold because indexes
    // start at 1, so the comparison fails instead of throwing.
    for (const auto& frame : entry["frames"]) expected.push_back(sheet.getFrameIndex(frame.get<std::string>()).value_or(0));
    EXPECT_EQ(sequence->frames, expected) << name;
  }
  const SheetSequence* backgrounds = sheet.findSequence("backgrounds");
  ASSERT_NE(backgrounds, nullptr);
  const char* colours[] = {"black", "blue", "green", "red", "reddish", "violet"};
  // Fatal, because the loop indexes six entries. A colour the sheet lacks gives an empty optional,
  // which equals no number.
  ASSERT_EQ(backgrounds->frames.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(backgrounds->frames[k], sheet.getFrameIndex(std::string("hud_background_") + colours[k]));
  }
  ASSERT_NE(sheet.findSequence("revs"), nullptr);
  EXPECT_EQ(sheet.findSequence("revs")->frames.size(), 4u);
  for (const char* single : {"button_maincard", "button_maincard_cont", "button_maincard_comsoon"}) {
    ASSERT_NE(sheet.findSequence(single), nullptr) << single;
    EXPECT_EQ(sheet.findSequence(single)->frames.size(), 1u) << single;
  }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, CommonSheet, testing::Values("common", "common_@2x"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           // Test names may hold only letters, digits and underscores, so the @ in
                           // common_@2x has to be mapped away.
                           return std::string(param.param) == "common" ? std::string("normal") : std::string("hires");
                         });

TEST(CommonSheets, BothVariantsAgreeOnFramesSizesAndSequences) {
  const SheetInfo normal = load("common"), hiRes = load("common_@2x");
  ASSERT_EQ(normal.getSheet().frames.size(), hiRes.getSheet().frames.size());
  for (std::size_t i = 0; i < normal.getSheet().frames.size(); ++i) {
    const auto &a = normal.getSheet().frames[i], &b = hiRes.getSheet().frames[i];
    EXPECT_EQ(a.name, b.name);
    // x and y are left out, so a frame may lie elsewhere in each atlas. As the names match
    // position by position, a frame index found in one variant fits the other.
    EXPECT_EQ(std::tie(a.width, a.height, a.sourceX, a.sourceY, a.sourceWidth, a.sourceHeight),
              std::tie(b.width, b.height, b.sourceX, b.sourceY, b.sourceWidth, b.sourceHeight))
        << a.name;
  }
  ASSERT_EQ(normal.getSequenceData().size(), hiRes.getSequenceData().size());
  for (std::size_t i = 0; i < normal.getSequenceData().size(); ++i) {
    EXPECT_EQ(normal.getSequenceData()[i].name, hiRes.getSequenceData()[i].name);
    EXPECT_EQ(normal.getSequenceData()[i].frames, hiRes.getSequenceData()[i].frames);
  }
}

}  // namespace
}  // namespace sol
