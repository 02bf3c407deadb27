#pragma once

// Popups: the frame made of common-sheet pieces, the one shared popup layer
// with its dimming backdrop, headers, bodies, two-frame buttons, and closing
// shortly after a button is released.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/state/app_state.h"

namespace sol {

// Options of a bitmap-font text centred at (x, y) in a layout width.
TextOptions centredText(const std::string& text, double x, double y, const char* font, double size, double width);

// Keeps a text between two x positions: a text wider than the room gets a
// smaller font size, then it moves in from the side it crosses.
void keepTextBetween(DisplayText& text, double left, double right);

// Builds a popup frame w x h centred at (x, y) in `group` from the pieces
// base + "_left", "_right" and "_center", and returns the anchor rectangle:
// 0.8 w by h, centred, nearly invisible, relative to which contents go.
platform::DisplayObject createPopup(App& app, platform::DisplayObject group, double w, double h, double x, double y,
                                    std::string_view frameBase);

// An open popup: its layer (popupsOverlayGroup) and its frame's anchor.
struct PopupFrame {
  platform::DisplayObject layer;
  platform::DisplayObject anchor;
};

// Half the width inside a popup frame's inner line, which lies 0.05 of the
// frame's width in from its sides (the frame is 1.25 of the anchor wide).
inline double innerHalfWidth(const PopupFrame& popup) { return 0.45 * 1.25 * popup.anchor.width(); }
// The same upwards and downwards: the line lies 0.045 of the frame's height
// in from its top and bottom edges.
inline double innerHalfHeight(const PopupFrame& popup) { return 0.455 * popup.anchor.height(); }

// Replaces any open popup by a new popup layer, the newest layer of all,
// holding a black backdrop over the whole screen that takes every touch and
// tap below it.
platform::DisplayObject openPopupLayer(App& app, double backdropAlpha = 0.35);

// openPopupLayer and a frame w x h at the centre of the design space.
PopupFrame openPopup(App& app, double w, double h, std::string_view frameBase = "popup_grey_240x240");

// Header in "header_gold", centred, at heightShare of the anchor's height
// below its top edge.
DisplayText addPopupHeader(App& app, const PopupFrame& popup, const std::string& text, double fontSize,
                           double heightShare = 0.0545);

// Body in "font_cow_white_40", centred on the anchor (moved down by yOffset),
// wrapped by cutString at lineBytes.
DisplayText addPopupBody(App& app, const PopupFrame& popup, const std::string& text, std::size_t lineBytes,
                         double fontSize, double yOffset = 0);

// A sprite button: a common-sheet sequence ("button_wide_green" for OK, Yes,
// Skip, Restart; "button_wide_red" for Back, No, Menu), its label, and what
// it does on release.
struct ButtonOptions {
  std::string sequence;
  std::string label;
  std::function<void()> action;
  double xShare = 0;   // of the anchor's width from its centre: 0, or -0.25 / +0.25 for a pair
  double scale = 0.185;
  // Button heights between the anchor's bottom edge and the button's centre;
  // by default 1 for 0.185-scaled buttons and 0.85 for larger ones.
  std::optional<double> lift;
  std::string funct;   // the action word, where one handler serves several buttons
  double labelSize = 10;
};

struct PopupButton {
  platform::DisplayObject sprite;
  DisplayText text;
  std::string funct;
};

PopupButton addPopupButton(App& app, const PopupFrame& popup, const ButtonOptions& options);

// The touch behaviour of every two-frame sprite button: pressing shows frame 2
// and takes the touch focus, so the release acts wherever the finger is; the
// release shows frame 1, plays "button_press" and acts; a cancelled touch
// only shows frame 1. A release that was never pressed here does nothing.
void makeTwoFrameButton(App& app, platform::DisplayObject button, std::function<void()> action,
                        bool playsSound = true);

// Removes this popup layer with everything in it and, when it is still the
// open popup, clears popupsOverlayGroup.
void removePopupLayer(App& app, platform::DisplayObject layer);

// Closes the popup open now after `milliseconds`, then runs the follow-up. A
// popup opened in between is left alone.
void closePopupAfter(App& app, double milliseconds = 10, std::function<void()> followUp = {});

}  // namespace sol
