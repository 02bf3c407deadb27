/*
 * Implements handles to display nodes that they do not keep alive: a parent's children list owns
 * the node, and the handle holds a weak reference. Methods reach the node through lock(), so on a
 * removed or missing object reads give a default and writes do nothing. Edits that alter the
 * picture report it through assign(), markChanged() or countChange(). Tree edits have to keep a
 * node's parent pointer and its place in that parent's children in step.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>

#include "platform/display/node.h"

namespace platform {
namespace {

// name() and sequence() return references, so their empty answer needs storage that outlives the
// call.
const std::string kNoName;

// Climbs the parent links from node. A node counts as its own ancestor, which lets insert() refuse
// to put a group into itself or into one of its descendants, either of which would make a cycle.
bool isAncestorOrSelf(const Node* candidate, const Node* node) {
  for (const Node* at = node; at != nullptr; at = at->parent) {
    if (at == candidate) {
      return true;
    }
  }
  return false;
}

// Takes the node out of its parent and hands the owning pointer to the caller, who can place it
// elsewhere or drop it. A node without a parent gives null.
std::shared_ptr<Node> detach(Node& node) {
  Node* parent = node.parent;
  if (parent == nullptr) {
    return nullptr;
  }
  auto& siblings = parent->children;
  const auto at = std::find_if(siblings.begin(), siblings.end(),
                               [&](const std::shared_ptr<Node>& s) { return s.get() == &node; });
  // Moved out before the erase, which would otherwise give up the list's ownership of the node.
  std::shared_ptr<Node> owned = std::move(*at);
  siblings.erase(at);
  node.parent = nullptr;
  return owned;
}

// Writes a drawing field; only a real change counts, so a tween or a
// caller that sets the same value again leaves the picture as it was.
template <typename Value>
void assign(Node& node, Value& field, const Value& value) {
  if (!(field == value)) {
    field = value;
    markChanged(node);
  }
}

// Marks the whole subtree, so handles to descendants go dead together with the object that was
// removed.
void markRemoved(Node& node) {
  node.removed = true;
  // Listeners may hold app state; drop them with the object.
  node.touchListener = nullptr;
  node.tapListener = nullptr;
  node.touchInterceptor = nullptr;
  for (const auto& child : node.children) {
    markRemoved(*child);
  }
}

}  // namespace

// Expiry alone is not enough: a removed node can stay in memory while some shared pointer still
// holds it, and the flag makes it count as gone at once.
std::shared_ptr<Node> DisplayObject::lock() const {
  std::shared_ptr<Node> node = node_.lock();
  return node && !node->removed ? node : nullptr;
}

bool DisplayObject::alive() const { return lock() != nullptr; }

// True only for a handle that never referred to an object. Ownership is compared with an empty
// weak pointer's, so a handle whose object has died is not alive but is not null either.
bool DisplayObject::isNull() const {
  const std::weak_ptr<Node> empty;
  return !node_.owner_before(empty) && !empty.owner_before(node_);
}

// Compares ownership instead of addresses. Handles to one object stay equal after it is removed,
// and a new object at a reused address is not mistaken for the old one.
bool DisplayObject::operator==(const DisplayObject& other) const {
  return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

bool DisplayObject::isGroup() const {
  const auto node = lock();
  return node && node->kind == NodeKind::Group;
}

double DisplayObject::get(Property property) const {
  const auto node = lock();
  if (!node) {
    return 0;
  }
  switch (property) {
    case Property::X: return node->x;
    case Property::Y: return node->y;
    // A group stores no size of its own; it is measured from its children on each read.
    case Property::Width: return node->kind == NodeKind::Group ? childrenExtent(*node).width : node->width;
    case Property::Height: return node->kind == NodeKind::Group ? childrenExtent(*node).height : node->height;
    case Property::XScale: return node->xScale;
    case Property::YScale: return node->yScale;
    case Property::Rotation: return node->rotation;
    case Property::Alpha: return node->alpha;
  }
  return 0;
}

void DisplayObject::set(Property property, double value) {
  const auto node = lock();
  if (!node) {
    return;
  }
  // Sizes written to a group are ignored, because get() derives them from the children.
  const bool sized = node->kind != NodeKind::Group;
  switch (property) {
    case Property::X: assign(*node, node->x, value); break;
    case Property::Y: assign(*node, node->y, value); break;
    case Property::Width: if (sized) { assign(*node, node->width, std::max(0.0, value)); } break;
    case Property::Height: if (sized) { assign(*node, node->height, std::max(0.0, value)); } break;
    case Property::XScale: assign(*node, node->xScale, value); break;
    case Property::YScale: assign(*node, node->yScale, value); break;
    case Property::Rotation: assign(*node, node->rotation, value); break;
    // Clamped before the comparison, so writing 1.5 to an object already at 1 is no change.
    case Property::Alpha: assign(*node, node->alpha, std::clamp(value, 0.0, 1.0)); break;
  }
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

void DisplayObject::setScale(double xScale, double yScale) {
  setXScale(xScale);
  setYScale(yScale);
}

double DisplayObject::anchorX() const {
  const auto node = lock();
  // A dead handle answers with the centre, 0.5, where the numeric properties answer 0.
  return node ? node->anchorX : 0.5;
}

double DisplayObject::anchorY() const {
  const auto node = lock();
  return node ? node->anchorY : 0.5;
}

void DisplayObject::setAnchor(double anchorX, double anchorY) {
  if (const auto node = lock()) {
    assign(*node, node->anchorX, std::clamp(anchorX, 0.0, 1.0));
    assign(*node, node->anchorY, std::clamp(anchorY, 0.0, 1.0));
  }
}

bool DisplayObject::isVisible() const {
  const auto node = lock();
  return node && node->visible;
}

void DisplayObject::setVisible(bool visible) {
  if (const auto node = lock()) {
    assign(*node, node->visible, visible);
  }
}

// A negative scale mirrors the object but leaves its size positive: width 80 at xScale -0.5 gives
// 40.
double DisplayObject::contentWidth() const { return width() * std::abs(xScale()); }
double DisplayObject::contentHeight() const { return height() * std::abs(yScale()); }

Rect DisplayObject::contentBounds() const {
  const auto node = lock();
  return node ? stageBounds(*node) : Rect{};
}

Point DisplayObject::localToContent(Point local) const {
  const auto node = lock();
  if (!node) {
    return local;
  }
  // Local coordinates of a group are its children's; of any other object,
  // its position (the anchor point) is the origin.
  return anchorOffset(*node).inverse().then(worldTransform(*node)).apply(local);
}

Point DisplayObject::contentToLocal(Point stage) const {
  const auto node = lock();
  if (!node) {
    return stage;
  }
  // Inverts the very transform that localToContent() applies, so the two have to be changed
  // together.
  return anchorOffset(*node).inverse().then(worldTransform(*node)).inverse().apply(stage);
}

const std::string& DisplayObject::name() const {
  const auto node = lock();
  return node ? node->name : kNoName;
}

void DisplayObject::setName(std::string name) {
  if (const auto node = lock()) {
    // Stored without marking a change, since a name does not affect the picture.
    node->name = std::move(name);
  }
}

void DisplayObject::setFillColor(double red, double green, double blue, double alpha) {
  if (const auto node = lock()) {
    assign(*node, node->fill,
           Colour{std::clamp(red, 0.0, 1.0), std::clamp(green, 0.0, 1.0), std::clamp(blue, 0.0, 1.0),
                  std::clamp(alpha, 0.0, 1.0)});
  }
}

void DisplayObject::setSequence(const std::string& name) {
  const auto node = lock();
  if (!node || node->kind != NodeKind::Sprite) {
    return;
  }
  const auto& sequences = node->sequences;
  const auto found = std::find_if(sequences.begin(), sequences.end(),
                                  [&](const SpriteSequence& s) { return s.name == name; });
  // An unknown name or a sequence without frames leaves the current sequence in place.
  if (found == sequences.end() || found->frames.empty()) {
    return;
  }
  node->sequenceIndex = static_cast<std::size_t>(found - sequences.begin());
  // Selecting a sequence restarts it at its first frame, even when it was already selected. The
  // picture counts as changed only if the frame index drawn differs.
  node->sequenceFrame = 1;
  assign(*node, node->frameIndex, found->frames.front());
}

void DisplayObject::setFrame(int frame) {
  const auto node = lock();
  if (!node || node->kind != NodeKind::Sprite || node->sequences.empty()) {
    return;
  }
  const auto& frames = node->sequences[node->sequenceIndex].frames;
  if (frame < 1 || frame > static_cast<int>(frames.size())) {
    return;
  }
  node->sequenceFrame = frame;
  // Frame numbers count from 1 within the sequence: with frames {4, 7, 9}, setFrame(2) draws 7,
  // and setFrame(4) has been turned away above.
  assign(*node, node->frameIndex, frames[static_cast<std::size_t>(frame - 1)]);
}

const std::string& DisplayObject::sequence() const {
  const auto node = lock();
  if (!node || node->kind != NodeKind::Sprite || node->sequences.empty()) {
    return kNoName;
  }
  return node->sequences[node->sequenceIndex].name;
}

int DisplayObject::frame() const {
  const auto node = lock();
  return node && node->kind == NodeKind::Sprite ? node->sequenceFrame : 0;
}

// For a child already in this group, the count is one too high once it is detached; the clamp in
// the indexed insert() then places it last.
void DisplayObject::insert(DisplayObject child) { insert(numChildren(), std::move(child)); }

void DisplayObject::insert(int index, DisplayObject child) {
  const auto group = lock();
  const auto moving = child.lock();
  if (!group || !moving || group->kind != NodeKind::Group || isAncestorOrSelf(moving.get(), group.get())) {
    return;
  }
  // The old parent's subtree loses it.
  countChange(*moving);
  std::shared_ptr<Node> owned = detach(*moving);
  auto& children = group->children;
  // Clamped after detaching, so the index counts the siblings without the moved node: in [a, b,
  // c], inserting a at 2 gives [b, c, a]. Negative indexes mean the start.
  const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(children.size()));
  children.insert(children.begin() + at, std::move(owned));
  moving->parent = group.get();
  // Under new ancestors it draws differently even where nothing else moved.
  markChanged(*moving);
}

int DisplayObject::numChildren() const {
  const auto node = lock();
  return node ? static_cast<int>(node->children.size()) : 0;
}

DisplayObject DisplayObject::child(int index) const {
  const auto node = lock();
  if (!node || index < 0 || index >= static_cast<int>(node->children.size())) {
    return {};
  }
  return DisplayObject(node->children[static_cast<std::size_t>(index)]);
}

DisplayObject DisplayObject::parent() const {
  const auto node = lock();
  if (!node || node->parent == nullptr || node->parent->parent == nullptr) {
    return {};  // the stage root is not handed out
  }
  const Node* parent = node->parent;
  // A node knows its parent only by plain pointer, while a handle needs the shared one, so it is
  // looked up among the grandparent's children.
  for (const auto& sibling : parent->parent->children) {
    if (sibling.get() == parent) {
      return DisplayObject(sibling);
    }
  }
  return {};
}

void DisplayObject::toFront() {
  const auto node = lock();
  if (node && node->parent != nullptr) {
    auto& siblings = node->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    // Moves one element to the end and keeps the order of the rest: b in [a, b, c, d] gives [a, c,
    // d, b].
    std::rotate(at, at + 1, siblings.end());
    countChange(*node);
  }
}

void DisplayObject::toBack() {
  const auto node = lock();
  if (node && node->parent != nullptr) {
    auto& siblings = node->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    // The mirror of toFront(): c in [a, b, c, d] gives [c, a, b, d].
    std::rotate(siblings.begin(), at, at + 1);
    countChange(*node);
  }
}

void DisplayObject::setClip(Rect local) {
  // Only groups take a clip; on other kinds the call does nothing.
  if (const auto node = lock(); node && node->kind == NodeKind::Group) {
    assign(*node, node->clip, std::optional<Rect>(local));
  }
}

void DisplayObject::clearClip() {
  if (const auto node = lock()) {
    assign(*node, node->clip, std::optional<Rect>());
  }
}

// Removal is final, unlike the move in insert(): the handle and its copies stay dead afterwards. A
// node without a parent, such as the stage root, is left alone.
void DisplayObject::removeSelf() {
  const auto node = lock();
  if (!node || node->parent == nullptr) {
    return;
  }
  // Counted while the node still hangs in the tree, because detach() clears its parent link.
  countChange(*node);
  markRemoved(*node);
  // The returned owner is dropped here; the local pointer keeps the node in memory until this
  // method returns.
  detach(*node);
}

void DisplayObject::setTouchListener(TouchListener listener) {
  if (const auto node = lock()) {
    // Replaces the previous listener; an empty one clears it, and hasTouchListener() then gives
    // false.
    node->touchListener = std::move(listener);
  }
}

void DisplayObject::setTapListener(TapListener listener) {
  if (const auto node = lock()) {
    node->tapListener = std::move(listener);
  }
}

bool DisplayObject::hasTouchListener() const {
  const auto node = lock();
  return node && node->touchListener;
}

bool DisplayObject::hasTapListener() const {
  const auto node = lock();
  return node && node->tapListener;
}

}  // namespace platform
