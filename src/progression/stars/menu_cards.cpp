#include "progression/stars/menu_cards.h"

namespace sol {

std::optional<CarouselCard> findCarouselCard(const MenuCards& cards, GameId game) {
  for (CarouselCard& card : cards.list()) {
    if (card.game == game) return std::move(card);
  }
  return std::nullopt;
}

void scrollCarouselToCard(platform::ScrollView& carousel, double screenWidth, platform::CallbackScope& owner,
                          const platform::DisplayObject& card, std::function<void()> onComplete,
                          std::function<void()> onCancel) {
  constexpr double kScrollMs = 500;
  // The carousel's content starts at the screen's left edge, so the
  // screen's middle (the design width's) lies half the screen's width in.
  carousel.scrollToPosition(-card.x() + 0.5 * screenWidth, kScrollMs);
  // The view's own scroll reports no cancellation; a twin of the same length
  // on the content is cancelled with it and reports both outcomes.
  platform::TweenOptions options;
  options.time = kScrollMs;
  options.onComplete = std::move(onComplete);
  options.onCancel = std::move(onCancel);
  owner.value(
      carousel.content(), 0, 1, [](double) {}, std::move(options));
}

}  // namespace sol
