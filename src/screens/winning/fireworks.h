#pragma once

#include "screens/winning/win_sequence.h"

namespace sol {

// One fireworks round beside the winning popup: five new bursts of 20
// particles while 20 or fewer are alive, a cracker sound for each, then the
// bursts that have lost a particle leave the list.
void fireworksRound(WinSequence& sequence);

// Takes the backdrop and the fireworks off the stage with the winning screen
// and drops the crackers still to sound.
void endFireworks(WinSequence& sequence);

}  // namespace sol
