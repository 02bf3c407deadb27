/*
 * Looks up frames by 1-based index; 0, negatives and indexes past the end give nullopt.
 */
#include "platform/display/image_sheet.h"

namespace platform {

std::optional<SheetFrame> ImageSheet::frame(int index) const {
  if (index < 1 || index > frameCount()) {
    return std::nullopt;
  }
  return frames_[static_cast<std::size_t>(index - 1)];
}

}  // namespace platform
