#pragma once

// A handle to an object of the display list (group, rectangle, image, sprite).
//
// The stage's tree owns every object; callers only hold handles. A handle
// becomes dead when its object (or any ancestor) is removed: alive() is then
// false, getters return neutral values and every other call does nothing.
// Handles are cheap to copy and compare.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/geometry.h"

namespace platform {

struct Node;
struct TouchEvent;
struct TapEvent;

// Return true to consume the event; false lets it pass to objects beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

// The numeric properties that tweens animate.
enum class Property { X, Y, Width, Height, XScale, YScale, Rotation, Alpha };

class DisplayObject {
 public:
  DisplayObject() = default;
  explicit DisplayObject(std::weak_ptr<Node> node) : node_(std::move(node)) {}

  bool alive() const;
  explicit operator bool() const { return alive(); }
  // A default-made handle that never named an object ("no object").
  bool isNull() const;
  bool operator==(const DisplayObject& other) const;
  bool isGroup() const;

  double get(Property property) const;
  void set(Property property, double value);

  double x() const { return get(Property::X); }
  double y() const { return get(Property::Y); }
  // Content size before scaling. A group's size is the extent of its children.
  double width() const { return get(Property::Width); }
  double height() const { return get(Property::Height); }
  double xScale() const { return get(Property::XScale); }
  double yScale() const { return get(Property::YScale); }
  double rotation() const { return get(Property::Rotation); }  // degrees, clockwise
  double alpha() const { return get(Property::Alpha); }
  void setX(double value) { set(Property::X, value); }
  void setY(double value) { set(Property::Y, value); }
  void setPosition(double x, double y);
  void setWidth(double value) { set(Property::Width, value); }
  void setHeight(double value) { set(Property::Height, value); }
  void setSize(double width, double height);
  void setXScale(double value) { set(Property::XScale, value); }
  void setYScale(double value) { set(Property::YScale, value); }
  void setScale(double xScale, double yScale);
  void setRotation(double degrees) { set(Property::Rotation, degrees); }
  void setAlpha(double value) { set(Property::Alpha, value); }

  // Anchor 0..1 within the object's box; 0.5 (centred) by default. Groups
  // ignore anchors: a group's position is the origin of its children.
  double anchorX() const;
  double anchorY() const;
  void setAnchor(double anchorX, double anchorY);

  bool isVisible() const;
  void setVisible(bool visible);

  // Displayed size: content size times the absolute scale.
  double contentWidth() const;
  double contentHeight() const;
  // Bounding box on the stage (design units); empty when dead or hidden.
  Rect contentBounds() const;
  Point localToContent(Point local) const;
  Point contentToLocal(Point stage) const;

  const std::string& name() const;
  void setName(std::string name);

  // Rectangles: fill colour, channels 0..1 (the object's alpha applies on top).
  void setFillColor(double red, double green, double blue, double alpha = 1.0);

  // Sprites: choose a sequence by name (shows its frame 1) and a 1-based
  // frame within the current sequence. Unknown names and frames are ignored.
  void setSequence(const std::string& name);
  void setFrame(int frame);
  const std::string& sequence() const;
  int frame() const;

  // Groups. insert() moves the child here (from wherever it was) on top;
  // the indexed form puts it at 0-based position index (clamped).
  void insert(DisplayObject child);
  void insert(int index, DisplayObject child);
  int numChildren() const;
  DisplayObject child(int index) const;  // 0-based, bottom first
  DisplayObject parent() const;
  // Restacks this object within its parent.
  void toFront();
  void toBack();
  // Clips a group's drawing and hit-testing to a rectangle in its own
  // coordinates.
  void setClip(Rect local);
  void clearClip();

  // Removes the object and everything in it; every handle to them dies.
  void removeSelf();

  // One listener of each kind per object; an empty function removes it.
  void setTouchListener(TouchListener listener);
  void setTapListener(TapListener listener);
  bool hasTouchListener() const;
  bool hasTapListener() const;

  // The live node, for the platform's own traversals; null when dead.
  std::shared_ptr<Node> lock() const;

 private:
  std::weak_ptr<Node> node_;
};

}  // namespace platform
