#pragma once

#include "app/display/artwork.h"
#include "app/display/layout_metrics.h"
#include "records/settings.h"

namespace sol {

// Card geometry and card sheet from the card-size setting: "large" gives
// overlap 0.2, height ratio 1.325 and the big sheet, "small" 0.25, 1.225 and
// the small sheet; any other value changes nothing.
void returnCardSize(const Settings& settings, LayoutMetrics& layout, Artwork& art);

// Lets the card sheet not in use go from memory once no card shows it (it
// is decoded again if it is drawn later).
void releaseUnusedCardSheet(const Artwork& art);

}  // namespace sol
