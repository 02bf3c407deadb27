#include "progression/achievements/achievements.h"

#include <memory>

#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"
#include "progression/achievements/achievement_progress.h"

namespace sol {
namespace {

constexpr double kPhaseMs = 1250;  // slide in, hold, slide out
constexpr std::size_t kTitleLineBytes = 10;

// Ends the notice once, however many of its moves complete or are cancelled.
void endNotice(Achievements& achievements, const std::string& id) {
  const auto record = achievements.app.saved.achievData.find(id);
  if (record != achievements.app.saved.achievData.end()) record->second.shown = true;
  achievements.notice.layer.removeSelf();
  achievements.notice = {};
  achievements.noticeShowing = false;
  updateGCdata(achievements);
}

using NoticeEnd = std::function<void()>;

// Where the slider, its icon and its title start, just off the right edge.
struct NoticeStart {
  double slider;
  double art;
  double text;
};

// One phase of the notice: the three parts move together from `from` to
// `to` (offsets from their start) in kPhaseMs. The phase is driven by a
// tween of its own rather than by the parts' moves, so the notice ends on
// time even when its layer was taken away meanwhile (a removed object's
// moves would stop without a word) or a frame failed to load.
void movePhase(Achievements& achievements, NoticeStart start, double from, double to, const NoticeEnd& cancelled,
               NoticeEnd completed) {
  platform::TweenOptions options;
  options.time = kPhaseMs;
  options.onComplete = std::move(completed);
  options.onCancel = cancelled;
  AchievementNotice notice = achievements.notice;
  achievements.callbacks.value(
      {}, from, to,
      [notice, start](double offset) mutable {
        if (notice.slider.alive()) notice.slider.setX(start.slider + offset);
        if (notice.sliderArt.alive()) notice.sliderArt.setX(start.art + offset);
        if (notice.sliderText.raw().alive()) notice.sliderText.setX(start.text + offset);
      },
      std::move(options));
}

void buildNotice(Achievements& achievements, const std::string& nameId, const std::string& art) {
  App& app = achievements.app;
  const platform::Viewport& screen = app.host->viewport();
  AchievementNotice& notice = achievements.notice;
  notice.layer = app.host->stage().newGroup();
  const double width = 0.45 * app.layout.cH;
  const double height = 0.125 * app.layout.cH;
  // Measured from the visible screen's right and top edges, which lie
  // beyond the design space's on screens wider or taller than 3:2.
  const double x = screen.screenOriginX + screen.actualContentWidth + 0.6 * width;
  const double y = screen.screenOriginY + 0.2 * screen.actualContentHeight + 0.5 * height;
  notice.slider = newCommonImage(app, notice.layer, "hud_slider_long", width, height);
  notice.slider.setPosition(x, y);
  const double side = 0.7 * height;
  notice.sliderArt = newCommonImage(app, notice.layer, art, side, side);
  notice.sliderArt.setPosition(x - 0.5 * width + 0.75 * side, y);
  const std::string title = app.texts.cutString(app.locs.displayString(nameId), kTitleLineBytes);
  notice.sliderText =
      newText(app, centredText(title, x, y, "font_cow_white_40", app.textSizes.basicBodySize, app.layout.cW), notice.layer);
}

}  // namespace

bool updateGCdata(Achievements& achievements) {
  if (achievements.noticeShowing) return false;
  App& app = achievements.app;
  const AchievementMeasures measures = measureAchievements(app.saved.gatheredData);
  restoreShownUnlocks(app.saved.achievData, measures);
  if (const std::optional<std::string> id = nextToAnnounce(app.saved.achievData, measures)) {
    achievements.achievName = *id;
    achievements.achievNameId = achievementTitleKey(*id);
    achievements.achievArt = achievementIcon(*id);
    app.saved.achievData.at(*id).unlocked = true;
    showAchievementNotice(achievements, achievements.achievName, achievements.achievNameId, achievements.achievArt);
    return true;
  }
  updateAchievementProgress(app.saved.achievData, measures);
  saveGCData(app.saved, app.documentsFolder);
  return false;
}

void showAchievementNotice(Achievements& achievements, const std::string& id, const std::string& nameId,
                           const std::string& art) {
  achievements.notice.layer.removeSelf();  // one notice at a time
  achievements.noticeShowing = true;
  buildNotice(achievements, nameId, art);
  auto ended = std::make_shared<bool>(false);
  const NoticeEnd end = [&achievements, id, ended] {
    if (*ended) return;
    *ended = true;
    endNotice(achievements, id);
  };
  const AchievementNotice& notice = achievements.notice;
  const double width = 0.45 * achievements.app.layout.cH;
  const NoticeStart start{notice.slider.x(), notice.sliderArt.x(), notice.sliderText.x()};
  movePhase(achievements, start, 0, -width, end, [&achievements, start, width, end] {
    movePhase(achievements, start, -width, -width, end, [&achievements, start, width, end] {
      movePhase(achievements, start, -width, 0, end, end);
    });
  });
}

void Achievements::updateGCdata() { sol::updateGCdata(*this); }

}  // namespace sol
