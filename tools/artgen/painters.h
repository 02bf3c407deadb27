#pragma once
// Each frame of the common sheet is drawn by a painter: a function that draws
// the picture into a w x h box of user units (the frame's natural size).

#include <cairo.h>

#include "canvas.h"

#include <functional>
#include <map>
#include <string>

namespace artgen {

using Painter = std::function<void(cairo_t*, double w, double h)>;
using Registry = std::map<std::string, Painter>;

struct PaintContext {
  std::string cardBacksDir;  // folder of rev_default_N.svg
};

void addTableArt(Registry& registry, const PaintContext& context);
void addButtonArt(Registry& registry);
void addBarArt(Registry& registry);
void addMenuArt(Registry& registry);
void addPopupArt(Registry& registry);
void addGameIcons(Registry& registry);
void addAchievementIcons(Registry& registry);

Registry allPainters(const PaintContext& context);

}  // namespace artgen
