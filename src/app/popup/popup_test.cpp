/*
 * Checks popups on a headless app with a 480 x 320 design space, where a centred popup stands at
 * (240, 160). The first tests pin down geometry, layer replacement and the backdrop; the rest
 * drive one OK button through simulated touches and the clock, and look at its frame, its sound
 * and whether it acted. Most expected positions are worked out by hand from the popup's size.
 */
#include "app/popup/popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/boot/test_app_support.h"

namespace sol {
namespace {

class Popup : public ::testing::Test {
 protected:
  // Played sounds are recorded as text in hookCalls, so the match has to be exact.
  int sounds() const {
    return static_cast<int>(std::count(t.hookCalls.begin(), t.hookCalls.end(), "playSound button_press"));
  }

  // A popup with one OK button that counts its presses.
  PopupButton okPopup(std::function<void()> action) {
    // 0.6 of 320 gives a 192 x 192 popup.
    const PopupFrame popup = openPopup(app, 0.6 * app.layout.cH, 0.6 * app.layout.cH);
    ButtonOptions options;
    options.sequence = "button_wide_green";
    options.label = "OK";
    options.action = std::move(action);
    return addPopupButton(app, popup, options);
  }

  // Declared before app, because members are initialised in this order and the reference is taken
  // from t.
  testing::ShellTestApp t;
  App& app = *t.app;
};

TEST_F(Popup, FrameGeometryForWidth200) {
  platform::DisplayObject group = t.stage().newGroup();
  const platform::DisplayObject anchor = createPopup(app, group, 200, 150, 240, 160, "popup_grey_240x240");
  // Two caps, the anchor and eight centre pieces, in order of creation. The child indexes below
  // depend on that order.
  ASSERT_EQ(group.numChildren(), 11);
  const auto box = [&](int i) { return group.child(i).contentBounds(); };
  // Caps of 20 at both ends.
  EXPECT_DOUBLE_EQ(box(0).x, 140);
  EXPECT_DOUBLE_EQ(box(0).width, 20);
  EXPECT_DOUBLE_EQ(box(1).right(), 340);
  EXPECT_DOUBLE_EQ(box(1).width, 20);
  // The anchor: 160 wide, full height, centred, drawn nearly invisible.
  EXPECT_EQ(group.child(2), anchor);
  EXPECT_DOUBLE_EQ(anchor.width(), 160);
  EXPECT_DOUBLE_EQ(anchor.height(), 150);
  EXPECT_DOUBLE_EQ(anchor.x(), 240);
  // Eight centre pieces of 25, 20 apart, from 80 left to 85 right of the centre.
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(box(3 + i).width, 25);
    EXPECT_DOUBLE_EQ(box(3 + i).height, 150);
    // The first piece starts at 240 - 0.4 * 200 = 160. The tolerance absorbs rounding from the
    // summed decimal factors.
    EXPECT_NEAR(box(3 + i).x, 160 + 20 * i, 1e-9);
  }
  // The right cap starts at 320, so the last centre piece reaches 5 over it.
  EXPECT_NEAR(box(10).right(), 325, 1e-9);
}

TEST_F(Popup, OpeningASecondPopupReplacesTheFirst) {
  const PopupFrame first = openPopup(app, 192, 192);
  // Taken with one popup open, so an equal count later shows that the first layer was removed and
  // not just covered.
  const int layersWithOne = t.stage().numLayers();
  const PopupFrame second = openPopup(app, 192, 192);
  EXPECT_FALSE(first.layer.alive());
  EXPECT_TRUE(second.layer.alive());
  EXPECT_EQ(app.layers.popupsOverlayGroup, second.layer);
  EXPECT_EQ(t.stage().numLayers(), layersWithOne);
  EXPECT_EQ(t.stage().layer(t.stage().numLayers() - 1), second.layer) << "the newest layer of all";
}

TEST_F(Popup, TheBackdropTakesEveryTouchAndTapBelowIt) {
  int reached = 0;
  platform::DisplayObject menu = t.stage().newRect({}, 240, 160, 480, 320);
  // Both listeners count and also return true, so any event that got past the backdrop would show
  // up in reached.
  menu.setTouchListener([&reached](const platform::TouchEvent&) { return ++reached > 0; });
  menu.setTapListener([&reached](const platform::TapEvent&) { return ++reached > 0; });
  openPopup(app, 192, 192);
  // Both gestures stay outside the frame, which covers x 144 to 336 and y 64 to 256, so the
  // backdrop alone has to stop them.
  t.run.tap(10, 10);
  t.run.drag(20, 300, 200, 300);
  EXPECT_EQ(reached, 0);
}

TEST_F(Popup, HeaderBodyAndButtonsStandWhereThePatternPutsThem) {
  // The hook tags its result with the limit it was given, which proves that the body passes
  // through cutString with 30.
  t.hooks.cutString = [](std::string_view text, std::size_t n) { return std::string(text) + "|" + std::to_string(n); };
  const PopupFrame popup = openPopup(app, 192, 192);
  const DisplayText header = addPopupHeader(app, popup, "Witaj", app.textSizes.basicHeaderSize);
  EXPECT_DOUBLE_EQ(header.x(), 240);
  // The top edge is 0.5 of the height above the centre, and 0.5 - 0.0545 = 0.4455.
  EXPECT_NEAR(header.y(), 160 - 0.4455 * 192, 1e-9);
  EXPECT_EQ(header.raw().parent(), popup.layer);
  EXPECT_GT(header.numChildren(), 0);

  const DisplayText body = addPopupBody(app, popup, "Zażółć", 30, app.textSizes.basicBodySize, 5);
  EXPECT_EQ(body.text(), "Zażółć|30");
  EXPECT_DOUBLE_EQ(body.y(), 165);

  // The pair covers both default lifts: this button keeps scale 0.185 and gets 1, while the other
  // sits right on the 0.2 threshold and gets 0.85.
  ButtonOptions no;
  no.sequence = "button_wide_red";
  no.label = "Nie";
  no.xShare = -0.25;
  ButtonOptions yes;
  yes.sequence = "button_wide_green";
  yes.label = "Tak";
  yes.xShare = 0.25;
  yes.scale = 0.2;
  const PopupButton left = addPopupButton(app, popup, no);
  const PopupButton right = addPopupButton(app, popup, yes);
  // The anchor is 0.8 * 192 = 153.6 wide, so the buttons stand 38.4 to either side of the centre.
  // Its bottom edge is at 160 + 96 = 256.
  EXPECT_DOUBLE_EQ(left.sprite.x(), 240 - 0.25 * 153.6);
  EXPECT_DOUBLE_EQ(right.sprite.x(), 240 + 0.25 * 153.6);
  EXPECT_DOUBLE_EQ(left.sprite.y(), 256 - left.sprite.contentHeight());
  EXPECT_DOUBLE_EQ(right.sprite.y(), 256 - 0.85 * right.sprite.contentHeight());
  EXPECT_DOUBLE_EQ(right.sprite.xScale(), 0.2);
  EXPECT_EQ(left.sprite.sequence(), "button_wide_red");
  EXPECT_EQ(left.sprite.frame(), 1);
  EXPECT_DOUBLE_EQ(left.text.x(), left.sprite.x());
  EXPECT_DOUBLE_EQ(left.text.y(), left.sprite.y());
}

TEST_F(Popup, PressSlideOffAndReleaseActs) {
  int acted = 0;
  const PopupButton ok = okPopup([&acted] { ++acted; });
  t.run.touchDown(ok.sprite.x(), ok.sprite.y());
  EXPECT_EQ(ok.sprite.frame(), 2);
  // (20, 20) is far outside the button, so the later events reach it through the touch focus taken
  // on press.
  t.run.touchMove(20, 20);
  EXPECT_EQ(ok.sprite.frame(), 2) << "stays pressed off the button";
  EXPECT_EQ(acted, 0);
  t.run.touchUp(20, 20);
  EXPECT_EQ(ok.sprite.frame(), 1);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(sounds(), 1);
  // A focus left behind would send later touches to this button.
  EXPECT_TRUE(t.platform().touch().focus(0).isNull()) << "focus released";
}

TEST_F(Popup, ACancelledTouchDoesNotAct) {
  int acted = 0;
  const PopupButton ok = okPopup([&acted] { ++acted; });
  t.run.touchDown(ok.sprite.x(), ok.sprite.y());
  // Cancelled over the button itself, so it is the phase and not the position that prevents the
  // action.
  t.run.touchCancel(ok.sprite.x(), ok.sprite.y());
  EXPECT_EQ(ok.sprite.frame(), 1);
  EXPECT_EQ(acted, 0);
  EXPECT_EQ(sounds(), 0);
}

TEST_F(Popup, AReleaseThatWasNotPressedHereDoesNotAct) {
  int acted = 0;
  const PopupButton ok = okPopup([&acted] { ++acted; });
  // The press flag is set in the Began phase, which the button does not get here, so a release
  // over it finds the flag false.
  t.run.touchDown(20, 20);  // on the backdrop
  t.run.touchMove(ok.sprite.x(), ok.sprite.y());
  t.run.touchUp(ok.sprite.x(), ok.sprite.y());
  EXPECT_EQ(acted, 0);
  EXPECT_EQ(sounds(), 0);
}

TEST_F(Popup, ReleasingCloses10MsLaterThenFollowsUp) {
  int followed = 0;
  const PopupButton ok = okPopup([&] { closePopupAfter(app, 10, [&followed] { ++followed; }); });
  t.run.tap(ok.sprite.x(), ok.sprite.y());
  // The release has only started the timer; the popup is still there until the clock moves.
  EXPECT_TRUE(app.layers.popupsOverlayGroup.alive());
  t.run.advanceMs(10);
  EXPECT_FALSE(app.layers.popupsOverlayGroup.alive());
  // alive() shows that the layer is gone, isNull() that the shared field was cleared as well.
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_EQ(followed, 1);
}

TEST_F(Popup, ADelayedCloseLeavesAPopupOpenedAfterIt) {
  const PopupButton ok = okPopup([&] {
    // The close remembers the first layer. openPopup removes that layer at once, so when the timer
    // fires it finds a different popup in the field.
    closePopupAfter(app);
    openPopup(app, 200, 200);  // e.g. a follow-up popup opened straight away
  });
  t.run.tap(ok.sprite.x(), ok.sprite.y());
  const platform::DisplayObject second = app.layers.popupsOverlayGroup;
  ASSERT_TRUE(second.alive());
  // Well past the default delay of 10 ms, so the delayed close has run.
  t.run.advanceMs(50);
  EXPECT_TRUE(second.alive());
  EXPECT_EQ(app.layers.popupsOverlayGroup, second);
}

}  // namespace
}  // namespace sol
