#pragma once

// The two tips the table redraw opens: how to play, until its OK is pressed
// once, and the offer of small cards, answered once. Each answer sets its
// flag, closes the tip 10 ms later and rebuilds the table ("start") 15 ms
// later, which saves the flag with the deal.

#include "app/popup/popup.h"

namespace sol {

struct TipPopup {
  PopupFrame popup;
  DisplayText header;
  DisplayText body;
  PopupButton ok;   // how to play: OK; card size: Yes
  PopupButton no;   // card size only
};

TipPopup showControlsTutorial(App& app);
TipPopup showVisibilityTutorial(App& app);

}  // namespace sol
