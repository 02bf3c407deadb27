#pragma once

// The achievement check at the end of the menu's award chain, the notices
// that announce newly earned achievements one after another, and the
// achievements popup of the menu's top bar.

#include <string>
#include <vector>

#include "app/popup/popup.h"
#include "app/state/app_state.h"
#include "progression/achievements/achievement_check.h"

namespace sol {

// The notice showing now: its own layer over everything, and the slider
// with its icon and title.
struct AchievementNotice {
  platform::DisplayObject layer;
  platform::DisplayObject slider;
  platform::DisplayObject sliderArt;
  DisplayText sliderText;
};

struct Achievements final : AchievementCheck {
  explicit Achievements(App& owner) : app(owner) {}

  // The award chain's end runs the check here.
  void updateGCdata() override;

  App& app;
  // The achievement being announced: its id, title key and icon frame.
  std::string achievName;
  std::string achievNameId;
  std::string achievArt;
  AchievementNotice notice;
  // A notice is running; a check meanwhile leaves the announcing to it.
  bool noticeShowing = false;

  // Its animations; they end with it. Last, so that it goes first.
  platform::CallbackScope callbacks{app.host};
};

// Announces the first earned achievement not yet shown and returns true;
// otherwise brings every achievement's progress up to date, saves
// "gcdata.json" and returns false. While a notice runs it does nothing and
// returns false: the notice checks again when it ends.
bool updateGCdata(Achievements& achievements);

// Slides the notice of one achievement in from the right, holds it and
// slides it out; then marks it shown and checks again.
void showAchievementNotice(Achievements& achievements, const std::string& id, const std::string& nameId,
                           const std::string& art);

struct AchievementRow {
  std::string id;
  platform::DisplayObject icon;
  DisplayText title;
  DisplayText description;
  platform::DisplayObject barFill;
  DisplayText progress;  // "currentStep/maxSteps"
};

struct AchievementsPopup {
  PopupFrame frame;
  DisplayText header;
  std::vector<AchievementRow> rows;
  platform::DisplayObject back;
};

// Opens the popup with the current tier of each group and its progress.
AchievementsPopup showAchievements(Achievements& achievements);

// The id each of the five rows shows: the first tier of the group not yet
// unlocked, else its last tier.
std::vector<std::string> achievementRowIds(const AchievementRecords& records);

}  // namespace sol
