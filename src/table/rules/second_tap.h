#pragma once

#include "records/card_position.h"
#include "records/table_configuration.h"

namespace sol {

// The answer to a touch on a face-up card while a selection is held: does
// it count as the second touch that sends the selection to a foundation,
// and if so, which foundation, and is the move legal there.
struct SecondTapAnswer {
  bool applies = false;
  bool legal = false;
  int foundation = 0;  // from 1; 0 when no foundation was chosen
};

SecondTapAnswer secondTapToFoundation(const TableConfiguration& deal, const CardRecord& touched,
                                      const CardPosition& touchedAt);

}  // namespace sol
