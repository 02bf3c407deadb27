#pragma once

// Reshaping the column and reserve fan shadows between two redraws, while
// cards are lifted, sent or turned. They read the deal record as it is when
// called and the geometry of the last redraw; they only ever shrink or hide
// a fan shadow under the cards that stay.

#include "table/view/table_engine.h"

namespace sol {

// The columns under a lifted selection: a column's fan shadow covers only
// the cards left below the lead; montana hides the shadow of the lead's place.
void updateColumnsShadows(TableEngine& engine);
// The column fan shadows of the places these cards lay on at the last
// redraw: hidden while the cards fly away (montana's reshuffle).
void hideShadowsOfPlacesLeft(TableEngine& engine, const CardList& cards);
// The reserve's fan shadow while a card of it is lifted or sent.
void updateReserveShadow(TableEngine& engine);
// The reserve's fan shadow during a move or a turn.
void updateRevealReserveShadow(TableEngine& engine);

}  // namespace sol
