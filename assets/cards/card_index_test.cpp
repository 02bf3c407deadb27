// The corner value of every face, read from the generated atlases: it must
// fit the narrowest strip a fan shows of a card lying under another (a
// quarter of the card's width sideways, the layout's index band downwards),
// on both sheets, "10" included.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>

#include "table/layout/table_layout.h"

namespace {

struct Sheet {
  const char* name;
  double indexBand;  // share of the face height
};

struct Ink {
  int right = -1;  // last column and row with ink, -1: none
  int bottom = -1;
};

std::string resourcePath(const std::string& relative) {
  return std::string(SOLITAIRE_RESOURCE_DIR) + "/images/common/" + relative;
}

bool isInk(const SDL_Surface* surface, int x, int y) {
  const auto* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(pixel), surface->format, &r, &g, &b, &a);
  return a > 128 && std::min(g, b) < 160;  // red or black print, not the paper
}

// The ink of the corner value: the face's top-left quarter above its body,
// inside the rounded border.
Ink valueInk(const SDL_Surface* surface, const nlohmann::json& frame) {
  const int x0 = frame["x"], y0 = frame["y"], width = frame["width"], height = frame["height"];
  Ink ink;
  for (int y = 6; y < static_cast<int>(0.24 * height); ++y) {
    for (int x = 6; x < width / 2; ++x) {
      if (isInk(surface, x0 + x, y0 + y)) {
        ink.right = std::max(ink.right, x);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.name; }

class CardIndexTest : public ::testing::TestWithParam<Sheet> {};

TEST_P(CardIndexTest, EveryValueFitsTheNarrowestStrip) {
  const Sheet& sheet = GetParam();
  std::ifstream in(resourcePath(std::string(sheet.name) + ".json"));
  ASSERT_TRUE(in);
  const nlohmann::json description = nlohmann::json::parse(in);
  SDL_Surface* loaded = IMG_Load(resourcePath(std::string(sheet.name) + ".png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  for (const auto& frame : description["frames"]) {
    const std::string name = frame["name"];
    if (name.starts_with("rev_")) continue;
    SCOPED_TRACE(name);
    const Ink ink = valueInk(surface, frame);
    const int width = frame["width"], height = frame["height"];
    ASSERT_GE(ink.right, 0) << "no value drawn";
    EXPECT_LT(ink.right, 0.25 * width - 2) << "cut by a quarter-width strip";
    EXPECT_LT(ink.bottom, sheet.indexBand * height - 2) << "cut by the index band";
  }
  SDL_FreeSurface(surface);
}

INSTANTIATE_TEST_SUITE_P(BothSheets, CardIndexTest,
                         ::testing::Values(Sheet{"cards_big", sol::kBigFaceIndexBand},
                                           Sheet{"cards_small", sol::kSmallFaceIndexBand}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
