#include "app/state/app_art.h"

namespace sol {

platform::DisplayObject newCommonImage(App& app, platform::DisplayObject parent, std::string_view frameName,
                                       double width, double height) {
  return newFrameImage(app.host->stage(), std::move(parent), app.commonSheet, frameName, width, height);
}

platform::DisplayObject newCommonSprite(App& app, platform::DisplayObject parent, std::string_view sequenceName) {
  return newSequenceSprite(app.host->stage(), std::move(parent), app.commonSheet, sequenceName);
}

DisplayText newText(App& app, const TextOptions& options, platform::DisplayObject parent) {
  if (!app.glyphkit) return {};
  return app.glyphkit->newText(options, std::move(parent));
}

}  // namespace sol
