/*
 * Fills the menu's scroll view with one card per menu entry and answers the taps on them.
 * buildCarousel makes the scroll view first, because the pieces are added to its content and the
 * rows are placed by its position. addCard works out a CardPlace from the entry's index, and the
 * helpers set their pieces relative to it while filling in one MenuCard. The tap listeners refer
 * to the menu and look a card up by index, so menu.optionButton must be empty before the build and
 * keep the order of menuEntries.
 */
#include <cctype>
#include <cmath>

#include "registry/games_catalogue.h"
#include "app/state/app_art.h"
#include "progression/booking/deal_booking.h"
#include "progression/statistics/statistics_booking.h"
#include "screens/menu/menu_parts.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

constexpr double kCardScale = 0.35;
constexpr double kShadowOffset = 8;
constexpr double kMaskWidth = 480;  // "mask.png", one pixel per unit
constexpr double kMaskBorder = 4;

// Where one card goes, in the carousel's content coordinates.
struct CardPlace {
  // x and y are the card's centre; cw and ch are its size after scaling.
  double x = 0;
  double y = 0;
  double cw = 0;
  double ch = 0;
};

const char* cardSequence(const std::string& entry) {
  if (entry == "continue") return "button_maincard_cont";
  if (entry == kComingSoonKey) return "button_maincard_comsoon";
  return "button_maincard";
}

std::string titleKey(const std::string& entry) {
  if (entry == "continue") return "TXT_CAPITAL_CONTINUELAST";
  if (entry == kComingSoonKey) return "TXT_CAPITAL_COMING_SOON";
  return "TXT_CAPITAL_" + upperKey(entry);
}

void createScrollView(MainMenu& menu) {
  App& app = menu.app;
  const platform::Viewport& screen = app.host->viewport();
  platform::ScrollViewOptions options;
  // x and y give the view's centre. With cH and the visible height both 320, the centre is at 176
  // and the height 256, so the top lies at 176 - 128 = 48, which is 0.15 cH.
  options.x = 0.5 * app.layout.cW;
  options.y = 0.55 * app.layout.cH;
  options.width = screen.actualContentWidth;
  options.height = 0.8 * screen.actualContentHeight;
  app.menuView.menuScrollView = std::make_unique<platform::ScrollView>(app.host->stage(), app.host->tweens(), options);
  // The mask's visible part: its picture (one unit per pixel, 480 wide)
  // less its 4-unit side borders, stretched across by the screen's width,
  // so that its edges stay at the screen's on every shape (a narrower
  // stretch would cut the cards in the open on wide screens); the full
  // height, so that the top row's edge stays whole.
  const double maskScale = options.width / kMaskWidth;
  // A view 570 wide gives a scale of 1.1875 and a visible part of 560.5, with 4.75 cut at either
  // side.
  const double maskWidth = (kMaskWidth - 2 * kMaskBorder) * maskScale;
  app.menuView.menuScrollView->group().setClip({(options.width - maskWidth) / 2, 0, maskWidth, options.height});
  app.menuView.menuScrollView->group().setName("mainmenu_scrollView");
}

platform::DisplayObject content(MainMenu& menu) { return menu.app.menuView.menuScrollView->content(); }

// The rows are laid out for a carousel whose top lies 0.15 cH below the
// design space's top, as it does on a 3:2 screen. A taller screen makes the
// carousel taller and its top higher; shifting the rows down by as much
// keeps them where the design space puts them, clear of the top bar.
double rowShift(const MainMenu& menu) {
  // With cH 320 and a visible height of 360, the view is 288 high and its top is at 176 - 144 =
  // 32, so the rows move down by 48 - 32 = 16.
  return 0.15 * menu.app.layout.cH - menu.app.menuView.menuScrollView->group().y();
}

platform::DisplayObject addImage(MainMenu& menu, std::string_view frame, double w, double h, double x, double y) {
  platform::DisplayObject image = newCommonImage(menu.app, content(menu), frame, w, h);
  image.setPosition(x, y);
  return image;
}

DisplayText addTitle(MainMenu& menu, const std::string& text, const char* font, double x, double y) {
  TextOptions options;
  options.text = text;
  options.x = x;
  options.y = y;
  // The box takes the design width and not the card's, so the card sets no limit on the title's
  // length.
  options.width = menu.app.layout.cW;
  options.font = font;
  options.fontSize = menu.app.textSizes.menuCardsHeaderSize;
  options.align = TextAlign::Center;
  return newText(menu.app, options, content(menu));
}

// Continue and coming-soon entries are told apart by funct before the game is looked at. An entry
// that is neither and has no game does nothing, but its tap still counts as handled.
bool onMenuCardTap(MainMenu& menu, std::size_t index) {
  App& app = menu.app;
  const MenuCard& card = menu.optionButton[index];
  if (card.funct == "continue") {
    app.sound.playSound("start_game");
    continueSavedGame(app);
  } else if (card.funct == kComingSoonKey) {
    menu.popups.showLockedInfoScreen(std::nullopt);
  } else if (card.game) {
    // A locked card returns before the booking below, so tapping it leaves an unfinished deal
    // untouched.
    if (!card.isUnlocked) {
      menu.popups.showLockedInfoScreen(card.game);
      return true;
    }
    app.sound.playSound("start_game");
    // Leaving an unfinished deal for another game books its play time.
    if (const auto playing = app.saved.currentTableConfiguration.game) {
      // Must run before the fresh deal starts, while the saved configuration still names the game
      // being left. Tapping the card of that same game books it as abandoned too.
      bookFinishedDeal(booksOf(app), {*playing, DealEnd::abandoned});
    }
    startFreshGame(app, *card.game);
  }
  return true;
}

void addIcon(MainMenu& menu, MenuCard& card, const CardPlace& p, std::optional<GameId> game) {
  // The coming-soon card, and the continue card without a saved game, get no icon.
  if (!game) return;
  const double s = 0.55 * p.cw;
  // On a game card 100 wide the icon is 55 wide and its centre 48.125 above the card's bottom
  // edge, which leaves 20.625 free below it.
  const double y = card.funct == "continue" ? p.y - 0.05 * p.ch : p.y + p.ch / 2 - 0.875 * s;
  card.suit = addImage(menu, gameInfo(*game).icon, s, s, p.x, y);
}

void addPadlock(MainMenu& menu, MenuCard& card, const CardPlace& p) {
  const double s = 0.19 * p.cw;
  // Before it is turned, the padlock's right edge lies 5% of the card's width inside the card's
  // right edge.
  card.lock = addImage(menu, "hud_icon_lock", s, s, p.x + 0.45 * p.cw - s / 2, p.y + p.ch / 2 - s);
  card.lock.setRotation(25);
}

// Ribbon and info button share the lower left corner and open the same screen, so a card gets one
// or the other. The card must have a game, since it is dereferenced without a check.
void addInfoOrRibbon(MainMenu& menu, MenuCard& card, const CardPlace& p, bool favourite) {
  platform::DisplayObject image;
  if (favourite) {
    const double w = 0.275 * p.cw, h = 1.5 * w;
    // The centre is only 0.2 h above the card's bottom edge, so the ribbon hangs 0.3 h below it.
    image = addImage(menu, "hud_mainmenubutton_topribbon", w, h, p.x - 0.45 * p.cw + w / 2, p.y + p.ch / 2 - 0.2 * h);
    card.topRibbon = image;
  } else {
    const double w = 0.39375 * p.cw, h = 0.40905 * p.cw;
    image = addImage(menu, "hud_button_main_info_integrated", w, h, p.x - p.cw / 2 + 0.505 * w + 0.25,
                     p.y + p.ch / 2 - h / 2 - 0.25);
    card.infoButton = image;
  }
  // The game is copied into the listener, because card is a local of addCard and is gone when the
  // tap comes.
  image.setTapListener([&menu, game = *card.game](const platform::TapEvent&) {
    menu.popups.showInfoScreen(game);
    return true;
  });
}

void addStars(MainMenu& menu, MenuCard& card, const CardPlace& p) {
  const auto found = menu.app.saved.gatheredData.games.find(*card.game);
  const double sw = 0.1125 * p.ch, sh = 0.10125 * p.ch;
  const double cx = p.x - 0.0125 * p.cw;
  // The order matters: centre k belongs to stars[k], so the first star is the middle one, followed
  // by right, left, far left and far right. On a card 200 high they stand 0, 25.875 and 48.375
  // from the middle, in an arch 85, 82.5 and 77 above the card's centre.
  const std::array<std::pair<double, double>, 5> centres{{{cx, p.y - 0.425 * p.ch},
                                                          {cx + 1.15 * sw, p.y - 0.4125 * p.ch},
                                                          {cx - 1.15 * sw, p.y - 0.4125 * p.ch},
                                                          {cx - 2.15 * sw, p.y - 0.385 * p.ch},
                                                          {cx + 2.15 * sw, p.y - 0.385 * p.ch}}};
  for (std::size_t k = 0; k < centres.size(); ++k) {
    // A game without a record shows five empty stars; the end check must come first, as found
    // can't be read then.
    const bool earned = found != menu.app.saved.gatheredData.games.end() && found->second.stars[k];
    platform::DisplayObject star = addImage(menu, earned ? "hud_single_star_medium" : "hud_single_star_medium_empty",
                                            sw, sh, centres[k].first, centres[k].second);
    star.setTapListener([&menu, game = *card.game](const platform::TapEvent&) {
      showStarRatingScreen(menu, game);
      return true;
    });
    card.stars[k] = star;
  }
}

// Everything of one card, bottom first: shadow, card, icon, the continue
// card's game title, padlock, info button or ribbon, title, stars.
void addCard(MainMenu& menu, std::size_t index, bool open, const std::string& favourite) {
  App& app = menu.app;
  const std::string& entry = menu.menuEntries[index].funct;
  const std::optional<GameId> savedGame = app.saved.currentTableConfiguration.game;
  // Created before the card so that it lies underneath, with a placeholder size until the card has
  // been measured.
  platform::DisplayObject shadow = newCommonImage(app, content(menu), "hud_mainmenubutton_shadow", 1, 1);
  MenuCard card;
  card.funct = entry;
  card.game = menu.menuEntries[index].game;
  card.picture = newCommonSprite(app, content(menu), cardSequence(entry));
  card.picture.setScale(kCardScale, kCardScale);
  CardPlace p;
  p.cw = card.picture.contentWidth();
  p.ch = card.picture.contentHeight();
  // Cards fill column by column: indexes 0 and 1 give column 0, 2 and 3 column 1, 4 and 5 column
  // 2. The even index is the upper one.
  const double column = std::ceil(static_cast<double>(index + 1) / 2) - 1;
  const bool topRow = index % 2 == 0;
  p.x = menu.marginSpaceWidth + p.cw / 2 + column * (app.layout.oneSpaceWidth + p.cw);
  // The rows' centres are 1.2 card heights apart, which leaves a gap of 0.2. With cH 320, cards
  // 100 high and no shift they are at 60 and 180.
  p.y = 0.5 * app.layout.cH + (topRow ? -0.6 : 0.6) * p.ch - 0.125 * app.layout.cH + rowShift(menu);
  card.picture.setPosition(p.x, p.y);
  shadow.setSize(p.cw, p.ch);
  shadow.setPosition(p.x + kShadowOffset, p.y + kShadowOffset);

  card.name = app.locs.displayString(titleKey(entry));
  // The continue card is open whatever openCount says; an entry without a game, such as coming
  // soon, stays locked even within the count.
  card.isUnlocked = entry == "continue" || (card.game && open);
  // Inserting at the front puts the open games in the reverse of the menu's order.
  if (card.isUnlocked && card.game) app.unlockedGames.insert(app.unlockedGames.begin(), *card.game);

  addIcon(menu, card, p, entry == "continue" ? savedGame : card.game);
  if (entry == "continue" && savedGame) {
    const std::string title = app.locs.displayString("TXT_CAPITAL_" + upperKey(gameKey(*savedGame)));
    card.gameName = addTitle(menu, title, "font_cow_white_40", p.x, p.y + 0.345 * p.ch);
  }
  if (!card.isUnlocked) addPadlock(menu, card, p);
  if (card.game) addInfoOrRibbon(menu, card, p, entry == favourite);
  const bool onContinue = entry == "continue";
  // Game titles sit lower than the continue title, which keeps them clear of the stars along the
  // card's top.
  card.text = addTitle(menu, card.name, onContinue ? "oswald_brown_40" : "font_cow_white_40", p.x,
                       p.y - (onContinue ? 0.4 : 0.175) * p.ch);
  if (card.game) addStars(menu, card, p);

  // Captures the index and not the card, which is moved into a vector that may still reallocate as
  // further cards are added.
  card.picture.setTapListener([&menu, index](const platform::TapEvent&) { return onMenuCardTap(menu, index); });
  menu.optionButton.push_back(std::move(card));
  menu.optionButtonShadow.push_back(shadow);
}

}  // namespace

void buildCarousel(MainMenu& menu, int openCount) {
  createScrollView(menu);
  const std::string favourite = returnFavouriteAndWinningGame(menu.app.saved.gatheredData).favfunct;
  for (std::size_t i = 0; i < menu.menuEntries.size(); ++i) {
    // openCount counts entries from the front of the list whatever their kind: 3 opens indexes 0
    // to 2.
    addCard(menu, i, static_cast<int>(i) < openCount, favourite);
  }
}

}  // namespace sol
