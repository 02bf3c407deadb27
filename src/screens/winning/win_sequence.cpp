/*
 * Points the table's and the app's win hooks at one sequence. Each hook keeps a shared pointer to
 * it, so the sequence stays alive for as long as a hook is set.
 */
#include "screens/winning/win_sequence.h"

#include "screens/winning/fireworks.h"
#include "screens/winning/win_animation.h"
#include "screens/winning/winning_screen.h"

namespace sol {

void connectWinSequence(const std::shared_ptr<WinSequence>& sequence) {
  sequence->table.showWinningAnimation = [sequence](const std::string& kind) {
    showWinningAnimation(*sequence, kind);
  };
  sequence->table.settleWinInProgress = [sequence] { return settleWinInProgress(*sequence); };
  sequence->app.winCountUpStep = [sequence] { winCountUpStep(*sequence); };
  sequence->app.fireworksStep = [sequence] { fireworksRound(*sequence); };
}

}  // namespace sol
