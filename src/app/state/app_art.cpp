#include "app/state/app_art.h"

#include <algorithm>
#include <cmath>

namespace sol {

platform::DisplayObject newCommonImage(App& app, platform::DisplayObject parent, std::string_view frameName,
                                       double width, double height) {
  return newFrameImage(app.host->stage(), std::move(parent), app.art.commonSheet, frameName, width, height);
}

platform::DisplayObject newCommonSprite(App& app, platform::DisplayObject parent, std::string_view sequenceName) {
  return newSequenceSprite(app.host->stage(), std::move(parent), app.art.commonSheet, sequenceName);
}

platform::DisplayObject newBarFillClip(App& app, platform::DisplayObject parent, double x, double y, double barWidth,
                                       double barHeight, double fillHeight) {
  // Where a rounded end of radius r is as tall as the fill: r - sqrt(r^2 - f^2)
  // in from the bar's end, f being half the fill's height.
  const double r = 0.45 * barHeight;
  const double f = std::min(r, 0.5 * fillHeight);
  const double inset = r - std::sqrt(r * r - f * f);
  platform::DisplayObject group = app.host->stage().newGroup(std::move(parent));
  group.setClip({x - 0.5 * barWidth + inset, y - 0.5 * barHeight, barWidth - 2 * inset, barHeight});
  return group;
}

DisplayText newText(App& app, const TextOptions& options, platform::DisplayObject parent) {
  if (!app.art.glyphkit) return {};
  return app.art.glyphkit->newText(options, std::move(parent));
}

}  // namespace sol
