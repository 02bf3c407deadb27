// Checks the generated card atlases and their descriptions as the app reads
// them: sizes, frame order and indexes, the grid, and the PNG headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// What one atlas should look like, in pixels. A step is the distance from one cell's start to the
// next; columnStep serves the backs too, while their rows have a step of their own.
struct Sheet {
  const char* name;
  int width;
  int height;
  int faceWidth;
  int faceHeight;
  int backWidth;
  int backHeight;
  int columnStep;  // grid of the faces
  int rowStep;
  int backRowStep;
  bool backsInOneColumn;
};

// On the big sheet a face 200 wide at a step of 202 leaves 2 pixels free between neighbours, and
// so do rows of 265 at 267 and backs of 240 at 242. The small sheet has faces and backs of one
// size, so both use a row step of 198.
constexpr std::array<Sheet, 2> kSheets = {{
    {"cards_big", 2048, 2048, 200, 265, 160, 240, 202, 267, 242, true},
    {"cards_small", 2048, 1024, 160, 196, 160, 196, 162, 198, 198, false},
}};

// GoogleTest finds this by argument-dependent lookup and shows the sheet's name in a failure
// instead of its raw bytes.
void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.name; }

std::string resourcePath(const std::string& relative) {
  return std::string(SOLITAIRE_RESOURCE_DIR) + "/images/common/" + relative;
}

// A missing file is recorded with EXPECT_TRUE because ASSERT_ macros cannot be used in a function
// that returns a value. Text that is not JSON gives a discarded value here, not an exception.
nlohmann::json readDescription(const Sheet& sheet) {
  std::ifstream in(resourcePath(std::string(sheet.name) + ".json"));
  EXPECT_TRUE(in) << sheet.name << ".json is missing";
  return nlohmann::json::parse(in, nullptr, false);
}

// 13 values times 4 suits gives 52 faces; the 4 backs make it 56 names.
std::vector<std::string> expectedNames() {
  std::vector<std::string> names;
  for (const char* value : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
    for (const char* suit : {"D", "H", "S", "W"}) {
      names.push_back(std::string("c") + value + "_" + suit);
    }
  }
  for (const char* back : {"rev_default_1", "rev_default_2", "rev_default_3", "rev_default_4"}) {
    names.emplace_back(back);
  }
  // Byte order is not card order: "c10_D" comes before "c2_D" because '1' sorts below '2', the
  // letters follow the digits as A, J, K, Q, and the backs come last since 'r' is above 'c'.
  std::sort(names.begin(), names.end());
  return names;
}

// Two rectangles overlap when they do so on both axes. The strict comparisons let edges touch: x 0
// with width 200 and x 200 do not overlap, as 200 < 200 is false.
bool overlap(const nlohmann::json& a, const nlohmann::json& b) {
  return a["x"] < b["x"].get<int>() + b["width"].get<int>() &&
         b["x"] < a["x"].get<int>() + a["width"].get<int>() &&
         a["y"] < b["y"].get<int>() + b["height"].get<int>() &&
         b["y"] < a["y"].get<int>() + a["height"].get<int>();
}

class CardSheetTest : public ::testing::TestWithParam<Sheet> {};

TEST_P(CardSheetTest, HasTheAtlasSizeAndNoSequences) {
  const nlohmann::json description = readDescription(GetParam());
  ASSERT_FALSE(description.is_discarded());
  EXPECT_EQ(description["sheetContentWidth"], GetParam().width);
  EXPECT_EQ(description["sheetContentHeight"], GetParam().height);
  // empty() is also true of a JSON null, so the type needs its own check.
  EXPECT_TRUE(description["sequences"].is_array());
  EXPECT_TRUE(description["sequences"].empty());
}

TEST_P(CardSheetTest, ListsEveryCardAndBackInByteOrder) {
  // Copied by value: the document it is taken from is a temporary that ends with this statement.
  const nlohmann::json frames = readDescription(GetParam())["frames"];
  std::vector<std::string> names;
  for (const auto& frame : frames) {
    names.push_back(frame["name"]);
  }
  EXPECT_EQ(names, expectedNames());
  // 1-based frame indexes the app looks up.
  const std::vector<std::pair<std::string, std::size_t>> known = {
      {"c10_D", 1}, {"c2_D", 5}, {"cA_S", 39}, {"cQ_W", 52}, {"rev_default_1", 53}, {"rev_default_4", 56}};
  for (const auto& [name, index] : known) {
    // Guards the subscript below, which reaches up to 55 for index 56.
    ASSERT_EQ(names.size(), 56U);
    EXPECT_EQ(names[index - 1], name);
  }
}

TEST_P(CardSheetTest, FramesAreUntrimmedAndSitOnTheGrid) {
  const Sheet& sheet = GetParam();
  // Kept in a named variable so that the document outlives the loop over its frames.
  const nlohmann::json description = readDescription(sheet);
  for (const auto& frame : description["frames"]) {
    const std::string name = frame["name"];
    SCOPED_TRACE(name);
    const bool back = name.starts_with("rev_");
    const int x = frame["x"];
    const int y = frame["y"];
    EXPECT_EQ(frame["width"], back ? sheet.backWidth : sheet.faceWidth);
    EXPECT_EQ(frame["height"], back ? sheet.backHeight : sheet.faceHeight);
    EXPECT_EQ(frame["sourceX"], 0);
    EXPECT_EQ(frame["sourceY"], 0);
    EXPECT_EQ(frame["sourceWidth"], frame["width"]);
    EXPECT_EQ(frame["sourceHeight"], frame["height"]);
    // The grid starts at 0 with no outer margin, so the fourth column of the big sheet is at 3 *
    // 202 = 606.
    EXPECT_EQ(x % sheet.columnStep, 0);
    EXPECT_EQ(y % (back ? sheet.backRowStep : sheet.rowStep), 0);
    // The remainder tests alone would accept a negative multiple, as -202 % 202 is 0.
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + frame["width"].get<int>(), sheet.width);
    EXPECT_LE(y + frame["height"].get<int>(), sheet.height);
  }
}

TEST_P(CardSheetTest, BacksLieInOneColumnOnTheBigSheet) {
  std::vector<int> columns;
  const nlohmann::json description = readDescription(GetParam());
  for (const auto& frame : description["frames"]) {
    if (frame["name"].get<std::string>().starts_with("rev_")) {
      columns.push_back(frame["x"]);
    }
  }
  // Stops the test before columns[0] is read from an empty list.
  ASSERT_EQ(columns.size(), 4U);
  const bool oneColumn = std::all_of(columns.begin(), columns.end(), [&](int x) { return x == columns[0]; });
  // Works both ways: the small sheet fails if its backs do share one column.
  EXPECT_EQ(oneColumn, GetParam().backsInOneColumn);
}

TEST_P(CardSheetTest, FramesDoNotOverlap) {
  const nlohmann::json frames = readDescription(GetParam())["frames"];
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Starting after i compares each pair once and no frame with itself, 1540 pairs for 56 frames.
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      EXPECT_FALSE(overlap(frames[i], frames[j])) << frames[i]["name"] << " and " << frames[j]["name"];
    }
  }
}

// Each byte is widened before the shift, since a high byte moved up 24 bits would not fit a signed
// int. The bytes 0, 0, 8, 0 give 2048. The caller must make sure that at + 3 is within bytes.
std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

TEST_P(CardSheetTest, AtlasPngHasTheSheetSize) {
  std::ifstream in(resourcePath(std::string(GetParam().name) + ".png"), std::ios::binary);
  ASSERT_TRUE(in);
  // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
  // type, then width at 16 and height at 20.
  std::vector<unsigned char> header(24);
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  // A file shorter than the header sets the stream's fail bit and stops the test here.
  ASSERT_TRUE(in);
  const std::vector<unsigned char> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), header.begin()));
  EXPECT_EQ(std::string(header.begin() + 12, header.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian(header, 16), static_cast<std::uint32_t>(GetParam().width));
  EXPECT_EQ(bigEndian(header, 20), static_cast<std::uint32_t>(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(BothSheets, CardSheetTest, ::testing::ValuesIn(kSheets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
