/*
 * Plays one deal by touches in a headless game. The constructor boots the game and then lays the
 * deal on the table; a stage that fails leaves its reason in problem_, which ready() tests. Script
 * actions enter through perform, which turns names into pictures, pictures into stage points and
 * points into touches on run_. The actions do not edit the deal themselves, so each one looks it
 * up afresh as earlier touches and the passing clock have left it. Use the actions only when
 * ready() is true, since game_ can be null after a failed boot.
 */
#include "table_play.h"

#include <fstream>
#include <ostream>

#include "registry/games_catalogue.h"
#include "app/popup/popup.h"
#include "fresh_deal.h"
#include "platform/sdl/offscreen.h"
#include "app/persistence/save_and_load.h"
#include "records/card_name.h"
#include "records/records_json.h"
#include "records/save_document.h"
#include "table/deal/start_fresh_game.h"
#include "touch_points.h"
#include "visible_buttons.h"

namespace sol::tool {
namespace {

// Counted on the platform's own clock, not in real time: a game that never shows its main scene
// ends the wait here instead of looping forever.
constexpr double kBootLimitMs = 10'000;
// Screenshots are asked for in this size whatever window size PlayOptions sets.
constexpr int kShotWidth = 960;
constexpr int kShotHeight = 640;

platform::headless::HeadlessOptions headlessOptions(const PlayOptions& options) {
  platform::headless::HeadlessOptions result;
  // The same seed is used again by freshDeal when the cards are dealt; here it goes to the
  // platform the game runs on.
  result.seed = options.seed;
  result.windowWidth = options.windowWidth;
  result.windowHeight = options.windowHeight;
  result.resources = SOLITAIRE_RESOURCE_DIR;
  return result;
}

// A zone entry of the deal and its place picture.
struct ZoneEntry {
  // Null when there is no such entry, and then `problem` says why. Both pointers lead into lists
  // owned by the deal and the table, so an entry is for use at once and not to be kept across a
  // touch that may change them.
  const CardList* cards = nullptr;
  const SlotImage* slot = nullptr;
  std::string problem;
};

// Null when the zone has fewer place pictures than lists; callers must allow for that.
const SlotImage* slotAt(const std::vector<SlotImage>& slots, std::size_t index) {
  return index < slots.size() ? &slots[index] : nullptr;
}

// `index` counts from 1. An index of 0 gives -1, which the cast turns into the largest size_t, so
// the single comparison refuses it together with those that are too large. With 7 lists, index 7
// reads element 6 and index 8 is refused.
ZoneEntry listEntry(const CardLists& lists, const std::vector<SlotImage>& slots, const std::string& zone, int index) {
  const auto at = static_cast<std::size_t>(index - 1);
  if (at >= lists.size()) {
    return {nullptr, nullptr, "there is no " + zone + " " + std::to_string(index) + " (" +
                                  std::to_string(lists.size()) + " on this table)"};
  }
  return {&lists[at], slotAt(slots, at), {}};
}

// For zones that are a single list of cards and not a list of lists, so 1 is the only index they
// have.
ZoneEntry singleEntry(const CardList& cards, const std::vector<SlotImage>& slots, const std::string& zone, int index) {
  if (index != 1) return {nullptr, nullptr, "the " + zone + " has one place only"};
  return {&cards, slotAt(slots, 0), {}};
}

// Pairs a zone's cards with the pictures of its places. A new zone needs its line here, or it is
// answered as unknown.
ZoneEntry zoneEntry(const TableConfiguration& deal, const TablePictures& pictures, const std::string& zone,
                    int index) {
  if (zone == "columns") return listEntry(deal.columns, pictures.columnPosition, zone, index);
  if (zone == "base") return listEntry(deal.base, pictures.basePosition, zone, index);
  if (zone == "emptyCell") return listEntry(deal.emptyCell, pictures.emptyCellPosition, zone, index);
  if (zone == "pileshow") return listEntry(deal.pileshow, pictures.pileShownPosition, zone, index);
  if (zone == "reserve") return singleEntry(deal.reserve, pictures.reservePosition, zone, index);
  if (zone == "pile") return singleEntry(deal.pile, pictures.pilePosition, zone, index);
  return {nullptr, nullptr, "unknown zone \"" + zone + "\""};
}

std::string cardLabel(std::string_view name, int number) { return std::string(name) + " " + std::to_string(number); }
std::string cardLabel(Card face, int number) { return cardLabel(cardName(face), number); }

// A script names its cards as the save file does; a name that is no card
// lies nowhere on the table.
template <typename Act>
ActionFailure withCardNamed(const std::string& name, int number, Act act) {
  // A word that is no card gets the same message as a card that is not on the table, so a script's
  // author sees one kind of failure for both.
  const std::optional<Card> face = cardFromName(name);
  if (!face) return "no card " + cardLabel(name, number) + " on the table";
  return act(*face);
}

}  // namespace

// run_ is declared before game_ and so exists when boot starts the game on its platform. startDeal
// reaches into the game and must not run after a failed boot, when game_ may still be null.
TablePlay::TablePlay(const PlayOptions& options) : run_(headlessOptions(options)) {
  boot(options);
  if (ready()) startDeal(options);
}

// The game holds handles into the platform; it goes first.
TablePlay::~TablePlay() { game_.reset(); }

void TablePlay::boot(const PlayOptions& options) {
  if (options.data) {
    // Written before startGame because the game loads its save while starting. The stream closes
    // at the end of this block, ahead of that start.
    std::ofstream file(run_.documents() / kSaveFileName);
    file << options.data->dump() << "\n";
    if (!file) {
      problem_ = "cannot hand the data document to the game";
      return;
    }
  }
  game_ = startGame(run_.platform());
  const double until = run_.platform().clock().nowMilliseconds() + kBootLimitMs;
  while (!app().mainScene && run_.platform().clock().nowMilliseconds() < until) run_.advanceFrames(1);
  if (!app().mainScene) {
    problem_ = "the game did not start";
    return;
  }
  // The table is what is played here, not the first-run intro and tips.
  removePopupLayer(app(), app().layers.popupsOverlayGroup);
  // These follow the boot so that they win over the values a data document has brought in.
  app().saved.gatheredData.tutorial_1_shown = true;
  app().saved.settings.controlsTut = true;
  app().saved.settings.movementanimations = options.animations;
}

// Whichever source the cards come from, they are put into the saved state and drawn by
// continueSavedGame. Each early return leaves problem_ set, so ready() turns false.
void TablePlay::startDeal(const PlayOptions& options) {
  const auto game = gameFromKey(options.gameKey);
  if (!game) {
    problem_ = "unknown game key \"" + options.gameKey + "\"";
    return;
  }
  std::optional<TableConfiguration> deal = dealToPlay(options, *game);
  // dealToPlay has already written the reason into problem_.
  if (!deal) return;
  // Drawn as a continued deal: the same way into the table for all.
  app().saved.currentTableConfiguration = std::move(*deal);
  if (!continueSavedGame(app())) {
    problem_ = "the deal could not be drawn";
    return;
  }
  run_.advanceFrames(1);
}

// A deal given in the options comes first, then the one saved in the data, then a fresh one. The
// first two come from outside and must match the game key; the fresh one is dealt for `game` and
// needs no check.
std::optional<TableConfiguration> TablePlay::dealToPlay(const PlayOptions& options, GameId game) {
  const auto ofTheGame = [this, &options, game](const TableConfiguration& deal, const char* what) {
    // `deal.game` may be empty, and an empty value equals no game. A document without a saved deal
    // is therefore refused here, with "" as the name of its game.
    if (deal.game == game) return true;
    const std::string_view dealt = deal.game ? gameKey(*deal.game) : std::string_view();
    problem_ = std::string(what) + " is of \"" + std::string(dealt) + "\", not of \"" + options.gameKey + "\"";
    return false;
  };
  if (options.deal) {
    if (!ofTheGame(*options.deal, "the deal")) return std::nullopt;
    return options.deal;
  }
  if (options.resumeSavedDeal) {
    if (!ofTheGame(app().saved.currentTableConfiguration, "the deal saved in the data")) return std::nullopt;
    return app().saved.currentTableConfiguration;
  }
  return freshDeal(game, options.seed);
}

bool TablePlay::touchInputConnected() const {
  const TableEngine standIn(*game_->app, *game_->table);  // the same links, no handlers set
  return game_->table->onCardTap.target_type() != standIn.onCardTap.target_type();
}

// Face and number are matched together because a deal can hold the same face more than once, as
// Spider's 104 cards do; the number tells the copies apart. The pointer leads into the table's own
// list of pictures and is null when no picture matches.
const CardImage* TablePlay::findCardImage(Card face, int number) const {
  for (const CardImage& image : game_->table->view.pictures.card) {
    if (image.face == face && image.specialNumber == number) return &image;
  }
  return nullptr;
}

// Empty both when the card has no picture and when its picture can be touched nowhere. tapCard and
// dragCard look for the picture first, so that they can report the two cases apart.
std::optional<platform::Point> TablePlay::cardPoint(Card face, int number) {
  const CardImage* image = findCardImage(face, number);
  if (image == nullptr) return std::nullopt;
  return pointWhereTopmost(run_.platform().stage(), image->picture);
}

std::vector<platform::DisplayObject> TablePlay::picturesLiftedWith(Card face, int number) const {
  std::vector<platform::DisplayObject> lifted;
  const auto lift = [&](const CardRecord& card) {
    if (const CardImage* image = findCardImage(card.face, card.number)) lifted.push_back(image->picture);
  };
  for (const CardList& column : deal().columns) {
    bool above = false;
    for (const CardRecord& card : column) {
      // Once the named card is met the flag stays on to the end of its column, and it starts anew
      // for the next one. In a column of 9, 8, 7, naming the 8 lifts the 8 and the 7.
      above = above || (card.face == face && card.number == number);
      if (above) lift(card);
    }
  }
  // No column gave a picture, so the card lies in another zone and travels alone. Only the face
  // and number of this record are read.
  if (lifted.empty()) lift(CardRecord{face, true, number});
  return lifted;
}

// An empty DisplayObject stands for "nothing here": an entry that does not exist, a top card
// without a picture, or an empty entry without a slot. The last card of a list is its top card.
platform::DisplayObject TablePlay::placePicture(const std::string& zone, int index) const {
  const ZoneEntry entry = zoneEntry(deal(), game_->table->view.pictures, zone, index);
  if (entry.cards == nullptr) return {};
  if (!entry.cards->empty()) {
    const CardRecord& top = entry.cards->back();
    const CardImage* image = findCardImage(top.face, top.number);
    return image != nullptr ? image->picture : platform::DisplayObject{};
  }
  return entry.slot != nullptr ? entry.slot->picture : platform::DisplayObject{};
}

std::optional<platform::Point> TablePlay::dropPoint(const std::string& zone, int index,
                                                    const std::vector<platform::DisplayObject>& dragged) {
  return pointWhereTopmost(run_.platform().stage(), placePicture(zone, index), dragged);
}

void TablePlay::tap(platform::Point point) { run_.tap(point.x, point.y); }

void TablePlay::drag(platform::Point from, platform::Point to) { run_.drag(from.x, from.y, to.x, to.y); }

ActionFailure TablePlay::tapCard(Card face, int number) {
  if (findCardImage(face, number) == nullptr) return "no card " + cardLabel(face, number) + " on the table";
  const auto point = cardPoint(face, number);
  if (!point) return "card " + cardLabel(face, number) + " is covered everywhere";
  tap(*point);
  return std::nullopt;
}

// The card, its touch point, the zone and the drop point are all settled before the finger goes
// down, so a failure leaves the table untouched. Success means only that the drag was made;
// whether the rules accepted the move shows in the deal afterwards.
ActionFailure TablePlay::dragCard(Card face, int number, const std::string& zone, int index) {
  if (findCardImage(face, number) == nullptr) return "no card " + cardLabel(face, number) + " on the table";
  const auto from = cardPoint(face, number);
  if (!from) return "card " + cardLabel(face, number) + " is covered everywhere";
  const ZoneEntry entry = zoneEntry(deal(), game_->table->view.pictures, zone, index);
  // Asked before dropPoint, which would answer a wrong index with a bare nothing and lose the
  // reason.
  if (!entry.problem.empty()) return entry.problem;
  // The lifted cards leave their places during the drag, so they are named to the search for the
  // drop point.
  const auto to = dropPoint(zone, index, picturesLiftedWith(face, number));
  if (!to) return zone + " " + std::to_string(index) + " shows nothing to drop on";
  drag(*from, *to);
  return std::nullopt;
}

ActionFailure TablePlay::tapStock() {
  // With cards left, the stock is touched on its top card. Once it is empty, the touch goes to the
  // picture of its place instead.
  if (!deal().pile.empty()) {
    const CardRecord top = deal().pile.back();
    return tapCard(top.face, top.number);
  }
  const auto& slots = game_->table->view.pictures.pilePosition;
  const auto point = slots.empty() ? std::nullopt : pointWhereTopmost(run_.platform().stage(), slots.front().picture);
  if (!point) return "the stock is empty and shows no place to touch";
  tap(*point);
  return std::nullopt;
}

// A hidden button (nothing to undo) takes no touch: the tap at its place
// reaches whatever lies beneath, as a player's would.
void TablePlay::pressUndo() {
  const platform::DisplayObject& button = game_->table->view.hud.undoButton.button;
  if (const auto point = pointWhereTopmost(run_.platform().stage(), button)) {
    // Reached when the button can be touched nowhere: the tap then goes to its own coordinates.
    // Without any button object there is no tap at all.
    tap(*point);
  } else if (button) {
    tap(platform::Point{button.x(), button.y()});
  }
}

void TablePlay::wait(double milliseconds) { run_.advanceMs(milliseconds); }

ActionFailure TablePlay::shot(const std::filesystem::path& file) {
  if (!platform::sdl::writeScreenshot(run_.platform(), file, kShotWidth, kShotHeight)) {
    return "cannot write " + file.string();
  }
  return std::nullopt;
}

ActionFailure TablePlay::dump(const std::filesystem::path& file) const {
  std::ofstream out(file);
  out << nlohmann::json(deal()).dump(2) << "\n";
  // Closed before the test because buffered text may reach the disk only now; a write that fails
  // at this point would otherwise go unnoticed.
  out.close();
  if (!out) return "cannot write " + file.string();
  return std::nullopt;
}

// Both documents are encoded before the first file is opened, so they show the same moment of the
// game. NAME "a" gives "a.json" and "a.gc.json". If the second cannot be written, the first stays
// in the folder.
ActionFailure TablePlay::save(const std::filesystem::path& outDir, const std::string& name) const {
  const App& game = *game_->app;
  const std::pair<std::string, nlohmann::json> files[] = {
      {name + ".json", encodeSaveDocument(game.saved.currentTableConfiguration, game.saved.settings, game.saved.gatheredData)},
      {name + ".gc.json", encodeGCDataDocument(game.saved.achievData)}};
  for (const auto& [fileName, document] : files) {
    std::ofstream out(outDir / fileName);
    out << document.dump(2) << "\n";
    out.close();
    if (!out) return "cannot write " + (outDir / fileName).string();
  }
  return std::nullopt;
}

// The lookup already supplies the point to touch. When the word is not found, the message lists
// the words that are on screen, which helps to correct a script.
ActionFailure TablePlay::press(const std::string& word) {
  const auto button = findVisibleButton(app(), word);
  if (!button) return "no \"" + word + "\" button on screen (on screen: " + visibleButtonWords(app()) + ")";
  tap(button->point);
  return std::nullopt;
}

// std::visit picks the overload for the action's type. Each alternative of ScriptAction needs one,
// so a new action does not compile until it is added to Performer. Actions that cannot fail return
// nullopt themselves.
ActionFailure TablePlay::perform(const ScriptAction& action, const std::filesystem::path& outDir) {
  struct Performer {
    TablePlay& play;
    const std::filesystem::path& outDir;
    ActionFailure operator()(const TapAt& a) const {
      play.tap(a.point);
      return std::nullopt;
    }
    ActionFailure operator()(const DragAlong& a) const {
      play.drag(a.from, a.to);
      return std::nullopt;
    }
    ActionFailure operator()(const TapCard& a) const {
      return withCardNamed(a.name, a.number, [&](Card face) { return play.tapCard(face, a.number); });
    }
    ActionFailure operator()(const DragCard& a) const {
      return withCardNamed(a.name, a.number, [&](Card face) { return play.dragCard(face, a.number, a.zone, a.index); });
    }
    ActionFailure operator()(const TapStock&) const { return play.tapStock(); }
    ActionFailure operator()(const PressUndo&) const {
      play.pressUndo();
      return std::nullopt;
    }
    ActionFailure operator()(const Wait& a) const {
      play.wait(a.milliseconds);
      return std::nullopt;
    }
    // The script's NAME has no extension; it is added here and below, and outDir is put in front.
    ActionFailure operator()(const Shot& a) const { return play.shot(outDir / (a.name + ".png")); }
    ActionFailure operator()(const Dump& a) const { return play.dump(outDir / (a.name + ".json")); }
    ActionFailure operator()(const Save& a) const { return play.save(outDir, a.name); }
    ActionFailure operator()(const Press& a) const { return play.press(a.word); }
  };
  return std::visit(Performer{*this, outDir}, action);
}

void reportScriptLine(std::ostream& err, std::string_view source, int line, std::string_view reason) {
  err << source << ":" << line << ": " << reason << "\n";
}

// Status 2 means that the script was malformed and nothing was played, 1 that a line failed. After
// a failed line the touches already made and the files already written remain. An empty script
// returns 0.
int runScript(TablePlay& play, const ParsedScript& script, const std::filesystem::path& outDir, std::ostream& err,
              std::string_view source) {
  if (!script.ok()) {
    reportScriptLine(err, source, script.errorLine, script.error);
    return 2;
  }
  for (const ScriptLine& line : script.lines) {
    // A filled ActionFailure holds a reason, so a true condition is the failing case.
    if (const ActionFailure failure = play.perform(line.action, outDir)) {
      reportScriptLine(err, source, line.lineNumber, *failure);
      return 1;
    }
  }
  return 0;
}

}  // namespace sol::tool
