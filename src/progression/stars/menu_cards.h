#pragma once

// What the award animations need of the menu's carousel cards. While no
// menu is built there are no cards and the animations skip straight to their
// follow-ups.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/callback_scope.h"
#include "platform/scrollview/scroll_view.h"
#include "registry/game_list.h"

namespace sol {

struct CarouselCard {
  std::string funct;                             // entry key: a game key, "continue" or "coming_soon"
  std::optional<GameId> game;                    // none on the continue and the coming-soon cards
  platform::DisplayObject card;                  // its picture in the carousel's content
  std::array<platform::DisplayObject, 5> stars;  // star_1 .. star_5 (game cards only)
  platform::DisplayObject lock;                  // the padlock of a locked card
  bool isUnlocked = false;
};

class MenuCards {
 public:
  // The cards in carousel order (optionButton); empty while no menu is built.
  virtual std::vector<CarouselCard> list() const = 0;
  // Makes the game's card playable on the built menu.
  virtual void markUnlocked(GameId game) = 0;

 protected:
  ~MenuCards() = default;
};

// The game's card, if the menu shows one.
std::optional<CarouselCard> findCarouselCard(const MenuCards& cards, GameId game);

// Scrolls the menu's carousel so that content x = -cardX + half the screen's
// width lies in the middle, over 500 ms. A touch on the carousel or its removal meanwhile
// cancels the scroll: onCancel runs instead of onComplete. The callbacks
// belong to `owner` and end with it.
void scrollCarouselToCard(platform::ScrollView& carousel, double screenWidth, platform::CallbackScope& owner,
                          const platform::DisplayObject& card, std::function<void()> onComplete,
                          std::function<void()> onCancel);

}  // namespace sol
