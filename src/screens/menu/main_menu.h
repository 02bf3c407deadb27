#pragma once

// The main menu: a carousel of game cards in two rows (a "continue" card
// first when a deal is saved, every game in menu order, five coming-soon
// cards), a top bar of four buttons, the experience bar with its level
// marker, and the chain that every build ends with. Built whole by each
// showOptions; nothing of an earlier menu is reused.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "registry/game_list.h"
#include "app/display/display_text.h"
#include "app/state/app_state.h"
#include "progression/achievements/achievement_check.h"
#include "progression/levels/exp_bar.h"
#include "progression/stars/award_chain.h"
#include "screens/menu/menu_screens.h"
#include "app/scene/rate_us_opener.h"
#include "table/view/table_popups.h"

namespace sol {

// One card of the carousel.
struct MenuCard {
  platform::DisplayObject picture;  // the card's sprite; listens to taps
  std::string funct;                // game key, "continue" or "coming_soon"
  std::optional<GameId> game;       // the game a game card deals
  std::string name;                 // the title text
  bool isUnlocked = false;          // a tap plays the card
  platform::DisplayObject lock;     // padlock, on locked cards only
  platform::DisplayObject topRibbon;   // on the most-played game's card only
  platform::DisplayObject infoButton;  // on every other game card
  platform::DisplayObject suit;        // game icon; none on coming-soon cards
  DisplayText text;                    // the title
  DisplayText gameName;                // continue card: the saved deal's game
  std::array<platform::DisplayObject, 5> stars;  // star_1 .. star_5, game cards only
};

// What the menu calls in other modules; all must be given.
struct MenuLinks {
  TablePopups& popups;  // a game's rules, a locked game, the settings
  MenuScreens& screens;
  RateUsOpener& rateUs;
  // The award chain: pending stars one at a time, then finishAwardChain.
  AwardChain& awards;
  // The achievement check run at the chain's end.
  AchievementCheck& achievements;
  LevelUpOpener& levelUps;  // for the experience bar
};

struct MainMenu {
  MainMenu(App& application, const MenuLinks& links);
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  App& app;
  std::vector<std::string> menuEntries;  // entry keys in carousel order
  std::vector<MenuCard> optionButton;    // cards by carousel position (index 0 = top-left)
  std::vector<platform::DisplayObject> optionButtonShadow;
  ExpBar expBar;
  platform::DisplayObject levelCountBk;  // the level marker
  double oneCardWidth = 0;
  double marginSpaceWidth = 0;
  TablePopups& popups;
  MenuScreens& screens;
  RateUsOpener& rateUs;
  AwardChain& awards;
  AchievementCheck& achievements;
};

// Builds the whole menu and runs the chain: awards, the first-run intro, the
// launch analytics (once per run).
void showOptions(MainMenu& menu);

// Takes the menu down for a deal: the carousel goes (its object stays until
// the next build, as a deal often starts inside one of its tap listeners) and
// the menu layer is emptied.
void clearMainScreen(MenuView& view, const DisplayLayers& layers);

// The card whose entry key is `funct` (the first one); null when none.
MenuCard* findMenuCard(MainMenu& menu, const std::string& funct);

// The carousel's scroll width for n cards.
double menuScrollWidth(const MainMenu& menu, int cards);

// The award chain's end: the experience bar's next step, the save, the
// achievement check.
void finishAwardChain(MainMenu& menu);

// What the menu's experience bar draws and moves with in this app.
ExpBarDrawing expBarDrawing(App& app);

// The experience bar's next step toward the stored experience.
void animateExpBar(MainMenu& menu);

}  // namespace sol
