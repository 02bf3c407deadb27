/*
 * Creates the app and takes it through loading to the main scene. A frame listener drives it: once
 * the splash delay has passed the loading screen is built, then each frame runs one loading step
 * and lengthens the bar, and after the last step a short timer clears the screen and opens the
 * main scene. The start-up values must be set before the first frame, because building the splash
 * reads the layout and the image suffix.
 */
#include "app/boot/boot.h"

#include <algorithm>
#include <array>

#include "app/scene/main_scene.h"
#include "app/state/app_art.h"
#include "app/texts/language.h"

namespace sol {
namespace {

constexpr double kSplashDelayMs = 500;
constexpr double kFinishDelayMs = 100;

// The loading bar: a quarter of the height wide, a sixth of that high, near
// the bottom-right corner.
struct BarGeometry {
  double width;
  double height;
  double x;
  double y;
  double left() const { return x - width / 2; }
};

// x and y are the bar's centre. With a layout of 320 by 480 the width is 0.25 * 480 = 120, the
// height 20, x = 320 - 90 = 230 and y = 460, so the bar spans 170 to 290 across.
BarGeometry barGeometry(const App& app) {
  const double width = 0.25 * app.layout.cH;
  const double height = width / 6;
  return {width, height, app.layout.cW - 0.75 * width, app.layout.cH - height};
}

void setFillShare(App& app, double share) {
  const BarGeometry bar = barGeometry(app);
  const double width = share * bar.width;
  app.loading.fill.setWidth(width);
  // The position is the fill's centre, so it moves by half the width to keep the left end fixed:
  // for a share of 0.6 on a bar 120 wide that starts at 170, the fill is 72 wide and x is 206.
  app.loading.fill.setX(bar.left() + width / 2);
}

void loadTexts(App& app) { app.texts.loadLocs(textTableFor(app.host->device().languagePreference())); }

void loadAudioAndAnalytics(App& app) {
  app.startup.loadMusicAndSounds();
  app.startup.loadAnalytics();
}

void loadAds(App& app) { app.ads.loadAds(); }

// The last quarter of the bar: what it stood for is linked in.
void fillLastStep(App&) {}

struct LoadingStep {
  void (*run)(App&);
  double fillShare;  // of the bar, after the step
};

// Run in this order and matched by index to loading.stepsDone. The shares are totals, not
// increments, so they rise to 1.0.
constexpr std::array<LoadingStep, 4> kLoadingSteps{{
    {loadTexts, 0.15},
    {loadAudioAndAnalytics, 0.35},
    {loadAds, 0.6},
    {fillLastStep, 1.0},
}};

void buildSplash(App& app) {
  platform::Stage& stage = app.host->stage();
  LoadingScreen& screen = app.loading;
  const double midX = 0.5 * app.layout.cW;
  const double midY = 0.5 * app.layout.cH;

  screen.backdrop = stage.newRect({}, midX, midY, app.layout.cW, app.layout.cH);
  screen.backdrop.setTouchListener([](const platform::TouchEvent&) { return true; });
  const std::string splashPath = app.host->storage().resourcePath("images/splash.jpg").string();
  screen.splash = stage.newImage({}, app.host->textures().load(splashPath), app.layout.cW, app.layout.cH);
  screen.splash.setPosition(midX, midY);

  // Loaded before the bar, whose images come from these sheets; the splash above has its own file.
  loadImageSheets(app);

  const BarGeometry bar = barGeometry(app);
  screen.bar = newCommonImage(app, {}, "hud_expbar", bar.width, bar.height);
  screen.bar.setPosition(bar.x, bar.y);
  const platform::DisplayObject inside = newBarFillClip(app, {}, bar.x, bar.y, bar.width, bar.height, bar.height);
  screen.fill = newCommonImage(app, inside, "hud_expbar_fill", 2, bar.height);
  // At 2 wide, a centre 1 to the right of the bar's left end puts both left ends together.
  screen.fill.setPosition(bar.left() + 1, bar.y);
  // Made upright and turned, so the bonus bar's frame lies over the bar.
  screen.barFrame = newCommonImage(app, {}, "hud_bonusbar_frame", bar.height, bar.width);
  screen.barFrame.setRotation(90);
  screen.barFrame.setPosition(bar.x, bar.y);

  // Fixed English: the text tables are not loaded yet.
  TextOptions caption;
  caption.text = "SHUFFLING CARDS";
  caption.x = bar.x;
  caption.y = bar.y;
  caption.width = app.layout.cW;
  caption.font = "font_cow_white_40";
  caption.fontSize = 8;
  caption.align = TextAlign::Center;
  screen.caption = newText(app, caption).raw();
  screen.built = true;
}

void finishLoading(App& app) {
  LoadingScreen& screen = app.loading;
  // Reached through the fill, so this must happen before the loop empties that handle.
  screen.fill.parent().removeSelf();  // the fill's clip, a layer of its own
  for (platform::DisplayObject* object :
       {&screen.backdrop, &screen.splash, &screen.bar, &screen.fill, &screen.barFrame, &screen.caption}) {
    object->removeSelf();
    *object = {};
  }
  screen.built = false;
  screen.stepsDone = {};
  app.initialSequenceFinished.reset();
  // Without this the next frame would find built false and the delay long past, and build the
  // splash again.
  app.callbacks.removeFrameListener(screen.listener);
  screen.listener = 0;
  gotoMainScene(app);
}

}  // namespace

std::unique_ptr<App> bootApp(platform::Platform& platform, const AppLinks& links) {
  auto app = std::make_unique<App>(platform, links);
  setStartUpValues(*app);
  App* booted = app.get();
  // The raw pointer stays valid when the unique_ptr is returned, as the App itself does not move.
  app->loading.listener = app->callbacks.addFrameListener([booted](const platform::FrameEvent&) {
    eachFrameFunction(*booted);
  });
  return app;
}

void setStartUpValues(App& app) {
  platform::Platform& host = *app.host;
  app.art.glyphkit = std::make_unique<TextKit>(host.stage(), host.textures(), host.storage().resourceDirectory());
  app.saved.settings.cardSize = "large";
  app.saved.settings.visibilityTut.reset();
  app.saved.settings.controlsTut = false;
  app.faPassed = false;
  app.initialSequenceFinished = false;
  app.layout.cW = platform::Viewport::kDesignWidth;
  app.layout.cH = platform::Viewport::kDesignHeight;
  app.layout.sufx = host.viewport().imageSuffix();
  app.layout.scor = 1;
}

void eachFrameFunction(App& app) {
  LoadingScreen& screen = app.loading;
  if (app.host->device().millisecondsSinceLaunch() > kSplashDelayMs && !screen.built) buildSplash(app);
  if (!screen.built) return;
  // The frame that builds the splash goes straight on to the first step. Running one step per
  // frame leaves room for the bar to be redrawn between steps.
  const auto pending = std::find(screen.stepsDone.begin(), screen.stepsDone.end(), false);
  if (pending != screen.stepsDone.end()) {
    const auto index = static_cast<std::size_t>(pending - screen.stepsDone.begin());
    kLoadingSteps[index].run(app);
    *pending = true;
    setFillShare(app, kLoadingSteps[index].fillShare);
    return;
  }
  // Frames keep coming while the timer runs; the flag keeps them from starting a second one.
  if (app.initialSequenceFinished == true) return;
  app.initialSequenceFinished = true;
  app.callbacks.performWithDelay(kFinishDelayMs, [&app] { finishLoading(app); });
}

void loadImageSheets(App& app) {
  platform::TextureLoader& textures = app.host->textures();
  const auto folder = app.host->storage().resourcePath("images/common");
  // Only the common sheet depends on the suffix; both card sheets are loaded in any case.
  const std::string common = app.layout.sufx == "@2x" ? "common_@2x" : "common";
  app.art.commonSheet = loadBoundSheet(textures, (folder / common).string());
  app.art.cardsSheetSmall = loadBoundSheet(textures, (folder / "cards_small").string());
  app.art.cardsSheetNormal = loadBoundSheet(textures, (folder / "cards_big").string());
}

std::string textTableFor(std::string_view languagePreference) {
  return std::string(languageCode(chooseLanguage(languagePreference)));
}

}  // namespace sol
