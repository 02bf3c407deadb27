#include "platform/render/viewport.h"

#include <algorithm>

namespace platform {

Viewport Viewport::fit(int windowWidth, int windowHeight) {
  const double width = std::max(1, windowWidth);
  const double height = std::max(1, windowHeight);
  Viewport viewport;
  viewport.contentScale = std::min(width / kDesignWidth, height / kDesignHeight);
  viewport.actualContentWidth = width / viewport.contentScale;
  viewport.actualContentHeight = height / viewport.contentScale;
  viewport.screenOriginX = (kDesignWidth - viewport.actualContentWidth) / 2;
  viewport.screenOriginY = (kDesignHeight - viewport.actualContentHeight) / 2;
  return viewport;
}

std::string Viewport::imageSuffix() const { return contentScale >= 2 ? "@2x" : ""; }

Point Viewport::windowToStage(Point pixels) const {
  return {pixels.x / contentScale + screenOriginX, pixels.y / contentScale + screenOriginY};
}

Point Viewport::stageToWindow(Point stage) const {
  return {(stage.x - screenOriginX) * contentScale, (stage.y - screenOriginY) * contentScale};
}

}  // namespace platform
