/*
 * Routes each raw touch to listeners, keeping one Track per touch id from its beginning to its
 * end. dispatch() tries the focus holder first, then the interceptors, then the objects under the
 * point, and stops at the first stage that takes the event. A claim by an interceptor turns into
 * focus, so later phases skip the other two stages. Listeners run in the middle of this and may
 * change the tree or the focus, hence the liveness checks and the copied callbacks.
 */
#include "platform/touch/touch_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/display/node.h"
#include "platform/touch/hit_test.h"

namespace platform {
namespace {

bool stillTouchable(const Node& node) { return visibleOnStage(node); }

DisplayObject handleOf(const std::shared_ptr<Node>& node) { return DisplayObject(node); }

bool isInterceptor(const Node& node) { return node.kind == NodeKind::Group && static_cast<bool>(node.touchInterceptor); }

bool listens(const Node& node) { return node.touchListener || node.tapListener; }

// Strict containment: the walk starts at the parent, so a node is not inside itself.
bool isInside(const Node& node, const Node& group) {
  for (const Node* parent = node.parent; parent; parent = parent->parent) {
    if (parent == &group) return true;
  }
  return false;
}

// The interceptors under the point that no listening object outside them
// covers, topmost first.
std::vector<DisplayObject> unshieldedInterceptors(const Stage& stage, Point point) {
  // The hits come topmost first, so when a group is reached, listenersAbove holds the listeners in
  // front of it, its own descendants included. One listener outside the group is enough to rule it
  // out, whether or not that listener would consume the touch.
  const auto hits = hitTest(stage, point, [](const Node& node) { return isInterceptor(node) || listens(node); });
  std::vector<DisplayObject> found;
  std::vector<const Node*> listenersAbove;
  for (const auto& node : hits) {
    const auto outside = [&node](const Node* listener) { return !isInside(*listener, *node); };
    if (isInterceptor(*node) && std::none_of(listenersAbove.begin(), listenersAbove.end(), outside)) {
      found.push_back(handleOf(node));
    }
    // Added after the group's own check. A group that both listens and intercepts would otherwise
    // count as a listener outside itself and be shielded by its own entry.
    if (listens(*node)) listenersAbove.push_back(node.get());
  }
  return found;
}

bool contains(const std::vector<DisplayObject>& objects, const DisplayObject& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Offers the event to the candidates, topmost first, until one consumes it;
// returns that one (a null handle when none did).
template <typename Event, typename Listener>
DisplayObject offer(const std::vector<std::shared_ptr<Node>>& candidates, Event event, Listener Node::*member) {
  for (const auto& node : candidates) {
    // An earlier listener may have removed, hidden or unhooked this one.
    if (!((*node).*member) || !stillTouchable(*node)) {
      continue;
    }
    event.target = handleOf(node);
    // The call runs on a copy, so a listener that replaces or clears itself on the node does not
    // destroy the function being executed.
    const Listener listener = (*node).*member;
    if (listener(event)) {
      return event.target;
    }
  }
  return {};
}

}  // namespace

// A dead handle or a node that is not a group is ignored. Passing an empty function removes the
// interceptor, since isInterceptor() tests for a callable one.
void TouchDispatcher::setInterceptor(DisplayObject group, TouchInterceptor interceptor) {
  if (const auto node = group.lock(); node && node->kind == NodeKind::Group) {
    node->touchInterceptor = std::move(interceptor);
  }
}

TouchEvent TouchDispatcher::eventFor(const RawTouch& touch, const Track& track) const {
  TouchEvent event;
  event.phase = touch.phase;
  event.x = touch.x;
  event.y = touch.y;
  event.xStart = track.xStart;
  event.yStart = track.yStart;
  event.id = touch.id;
  event.timeMilliseconds = clock_.nowMilliseconds();
  return event;
}

void TouchDispatcher::dispatch(const RawTouch& touch) {
  if (touch.phase == TouchPhase::Began) {
    Track fresh;
    fresh.xStart = touch.x;
    fresh.yStart = touch.y;
    // The eligible interceptors are settled here, before any listener runs, and stay fixed for the
    // touch. A group that the finger reaches later is not added.
    fresh.interceptors = unshieldedInterceptors(stage_, {touch.x, touch.y});
    tracks_[touch.id] = fresh;
  }
  const auto found = tracks_.find(touch.id);
  if (found == tracks_.end()) {
    return;  // a move or release of a touch that never began
  }
  current_ = touch.id;
  Track& track = found->second;
  // Each axis is compared separately and exactly 10 units still counts as a tap: from 100, a move
  // to 110 keeps it and 111 loses it. The flag is not set again, so returning to the start does
  // not bring the tap back.
  if (std::abs(touch.x - track.xStart) > kTapSlop || std::abs(touch.y - track.yStart) > kTapSlop) {
    track.tapPossible = false;
  }
  const TouchEvent event = eventFor(touch, track);
  // The order matters: focus bypasses interceptors, and an interceptor that declines lets the same
  // event go on to the hit-tested listeners.
  if (!deliverToFocus(track, event) && !intercept(track, event)) {
    deliverByHit(track, event);
  }
  const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  if (!ended) {
    return;
  }
  const auto after = tracks_.find(touch.id);
  const bool tap = touch.phase == TouchPhase::Ended && after != tracks_.end() && after->second.tapPossible;
  if (after != tracks_.end()) {
    // The track is gone before the tap is delivered, so a tap listener that calls setFocus() for
    // this touch finds no track and changes nothing.
    tracks_.erase(after);
  }
  if (tap) {
    deliverTap(touch);
  }
}

// Returns true for a live holder even if it has no callback or its callback returns false, so a
// focused touch does not leak to other objects. Visibility is not checked here: a hidden holder
// keeps its touch. A holder that is gone clears the focus and lets normal delivery resume with
// this same event.
bool TouchDispatcher::deliverToFocus(Track& track, TouchEvent event) {
  const auto node = track.focus.lock();
  if (!node) {
    track.focus = {};
    return false;
  }
  event.target = track.focus;
  if (track.focusIsInterceptor) {
    if (node->touchInterceptor) {
      const TouchInterceptor interceptor = node->touchInterceptor;
      interceptor(event);
    }
  } else if (node->touchListener) {
    const TouchListener listener = node->touchListener;
    listener(event);
  }
  return true;
}

bool TouchDispatcher::intercept(Track& track, const TouchEvent& event) {
  if (track.interceptors.empty()) {
    return false;
  }
  const auto groups = hitTest(stage_, {event.x, event.y}, isInterceptor);
  // Interceptors see releases and cancellations too, but returning true there claims nothing, as
  // no later phase is left to redirect.
  const bool mayClaim = event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
  for (const auto& group : groups) {
    if (!group->touchInterceptor || !stillTouchable(*group) || !contains(track.interceptors, handleOf(group))) {
      continue;
    }
    TouchEvent seen = event;
    seen.target = handleOf(group);
    const TouchInterceptor interceptor = group->touchInterceptor;
    if (interceptor(seen) && mayClaim) {
      // Kept before owner is overwritten, because the previous consumer still has to be told that
      // it lost the touch.
      const DisplayObject previous = track.owner;
      track.focus = seen.target;
      track.focusIsInterceptor = true;
      track.owner = seen.target;
      track.tapPossible = false;
      // A group that had consumed the touch through its own touch listener gets no cancelled phase
      // when its interceptor claims it.
      if (const auto node = previous.lock(); node && node->touchListener && !(previous == seen.target)) {
        TouchEvent cancelled = event;
        cancelled.phase = TouchPhase::Cancelled;
        cancelled.target = previous;
        const TouchListener listener = node->touchListener;
        listener(cancelled);
      }
      return true;
    }
  }
  return false;
}

void TouchDispatcher::deliverByHit(Track& track, TouchEvent event) {
  const auto candidates =
      hitTest(stage_, {event.x, event.y}, [](const Node& node) { return static_cast<bool>(node.touchListener); });
  // When nobody consumes this phase the earlier owner stays, so a later claim can still cancel the
  // object that took the beginning.
  if (DisplayObject consumer = offer(candidates, event, &Node::touchListener); !consumer.isNull()) {
    track.owner = consumer;
  }
}

void TouchDispatcher::deliverTap(const RawTouch& touch) {
  const auto candidates =
      hitTest(stage_, {touch.x, touch.y}, [](const Node& node) { return static_cast<bool>(node.tapListener); });
  offer(candidates, TapEvent{touch.x, touch.y, 1, {}}, &Node::tapListener);
}

void TouchDispatcher::setFocus(DisplayObject object) { setFocus(std::move(object), current_); }

void TouchDispatcher::setFocus(DisplayObject object, TouchId id) {
  const auto found = tracks_.find(id);
  if (found == tracks_.end()) {
    return;
  }
  found->second.focus = std::move(object);
  // Explicit focus goes to the touch listener, even when the object is a group whose interceptor
  // had claimed the touch.
  found->second.focusIsInterceptor = false;
}

DisplayObject TouchDispatcher::focus(TouchId id) const {
  const auto found = tracks_.find(id);
  return found == tracks_.end() || !found->second.focus.alive() ? DisplayObject{} : found->second.focus;
}

}  // namespace platform
