#include "platform/render/draw_list.h"

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

struct Context {
  Affine world;
  double alpha = 1;
  std::optional<Rect> clip;
  std::uint64_t stamp = 0;  // the latest change of the node or an ancestor
};

std::array<Point, 4> corners(const Affine& m, const Rect& r) {
  return {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.right(), r.bottom()}),
          m.apply({r.x, r.bottom()})};
}

// Where the frame's trimmed rectangle lies in the object's box: the box
// stands for the untrimmed picture, scaled to the object's size.
Rect trimmedPlacement(const Node& node, const SheetFrame& frame) {
  const double fullWidth = frame.fullWidth();
  const double fullHeight = frame.fullHeight();
  if (fullWidth <= 0 || fullHeight <= 0) {
    return {0, 0, node.width, node.height};
  }
  const double kx = node.width / fullWidth;
  const double ky = node.height / fullHeight;
  return {frame.sourceX * kx, frame.sourceY * ky, frame.width * kx, frame.height * ky};
}

std::optional<DrawCommand> commandFor(const Node& node, const Context& context) {
  const Affine box = anchorOffset(node).then(context.world);
  DrawCommand command;
  command.alpha = context.alpha;
  command.clip = context.clip;
  command.name = &node.name;
  command.key = {node.id, context.stamp};
  if (node.kind == NodeKind::Rect) {
    command.colour = node.fill;
    command.alpha *= node.fill.alpha;
    command.quad = corners(box, {0, 0, node.width, node.height});
    return command;
  }
  const std::optional<Node::Source> source = node.source();
  if (!source) {
    return std::nullopt;
  }
  const SheetFrame& frame = source->frame;
  command.texture = source->texture;
  command.source = {static_cast<double>(frame.x), static_cast<double>(frame.y),
                    static_cast<double>(frame.width), static_cast<double>(frame.height)};
  // A whole-file image of unknown size fills its box.
  const bool sizeKnown = frame.fullWidth() > 0 && frame.fullHeight() > 0;
  command.quad = corners(box, sizeKnown ? trimmedPlacement(node, frame) : Rect{0, 0, node.width, node.height});
  return command;
}

// A command wholly outside its clip paints nothing and is left out (the
// carousel's cards beyond the screen). The margin, in design units, keeps
// every command whose filtered, rounded edge may reach a pixel of the clip
// at any window of at least half the design size.
constexpr double kClipMargin = 4;

bool outsideClip(const std::array<Point, 4>& quad, const Rect& clip) {
  const Rect box = boundsOf(quad);
  return box.right() < clip.x - kClipMargin || box.x > clip.right() + kClipMargin ||
         box.bottom() < clip.y - kClipMargin || box.y > clip.bottom() + kClipMargin;
}

bool sameAffine(const Affine& x, const Affine& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool sameRect(const std::optional<Rect>& x, const std::optional<Rect>& y) {
  if (!x || !y) {
    return !x && !y;
  }
  return x->x == y->x && x->y == y->y && x->width == y->width && x->height == y->height;
}

bool sameContext(const Context& x, const Context& y) {
  return sameAffine(x.world, y.world) && x.alpha == y.alpha && sameRect(x.clip, y.clip) && x.stamp == y.stamp;
}

}  // namespace

struct DrawListCache::Entry {
  std::uint64_t subtreeStamp = 0;
  Context context;
  std::vector<DrawCommand> commands;
  std::uint64_t build = 0;  // the last build that reached the group
};

struct DrawListCache::Entries {
  std::unordered_map<std::uint64_t, Entry> byNode;
  std::uint64_t build = 0;
};

DrawListCache::DrawListCache() : entries_(std::make_unique<Entries>()) {}
DrawListCache::~DrawListCache() = default;
std::size_t DrawListCache::groups() const { return entries_->byNode.size(); }

namespace {

using Entries = std::unordered_map<std::uint64_t, DrawListCache::Entry>;

struct Walk {
  std::vector<DrawCommand>& out;
  Entries* cache = nullptr;  // none: every group walked
  std::uint64_t build = 0;
};

void visit(const Node& node, const Context& outer, Walk& walk);

void visitChildren(const Node& node, const Context& context, Walk& walk) {
  for (const auto& child : node.children) {
    visit(*child, context, walk);
  }
}

// A group that did not change where it sat adds what it added last time.
void visitGroup(const Node& node, const Context& context, Walk& walk) {
  if (walk.cache == nullptr) {
    visitChildren(node, context, walk);
    return;
  }
  DrawListCache::Entry& entry = (*walk.cache)[node.id];
  if (entry.build != 0 && entry.subtreeStamp == node.subtreeStamp && sameContext(entry.context, context)) {
    walk.out.insert(walk.out.end(), entry.commands.begin(), entry.commands.end());
    entry.build = walk.build;
    return;
  }
  const std::size_t first = walk.out.size();
  visitChildren(node, context, walk);
  // `entry` may have moved while the children added theirs.
  DrawListCache::Entry& made = (*walk.cache)[node.id];
  made.subtreeStamp = node.subtreeStamp;
  made.context = context;
  made.commands.assign(walk.out.begin() + static_cast<std::ptrdiff_t>(first), walk.out.end());
  made.build = walk.build;
}

void visit(const Node& node, const Context& outer, Walk& walk) {
  if (!node.visible || node.alpha <= 0) {
    return;
  }
  Context context{placement(node).then(outer.world), outer.alpha * node.alpha, outer.clip,
                  std::max(outer.stamp, node.stamp)};
  if (node.kind != NodeKind::Group) {
    auto command = commandFor(node, context);
    if (command && command->alpha > 0 && !(command->clip && outsideClip(command->quad, *command->clip))) {
      walk.out.push_back(std::move(*command));
    }
    return;
  }
  if (node.clip) {
    const Rect clip = transformedBounds(context.world, *node.clip);
    context.clip = context.clip ? intersect(*context.clip, clip) : clip;
    if (context.clip->empty()) {
      return;
    }
  }
  visitGroup(node, context, walk);
}

}  // namespace

std::vector<DrawCommand> buildDrawList(const Stage& stage) {
  std::vector<DrawCommand> commands;
  commands.reserve(256);
  Walk walk{commands};
  visit(stage.root(), Context{}, walk);
  return commands;
}

std::vector<DrawCommand> buildDrawList(const Stage& stage, DrawListCache& cache) {
  std::vector<DrawCommand> commands;
  commands.reserve(256);
  Entries& entries = cache.entries_->byNode;
  const std::uint64_t build = ++cache.entries_->build;
  Walk walk{commands, &entries, build};
  visit(stage.root(), Context{}, walk);
  // Forget the groups that are gone, now and then rather than every build.
  if (entries.size() > 64 && build % 64 == 0) {
    std::erase_if(entries, [build](const auto& entry) { return entry.second.build != build; });
  }
  return commands;
}

std::vector<DrawKey> drawKeys(const std::vector<DrawCommand>& commands) {
  std::vector<DrawKey> keys;
  keys.reserve(commands.size());
  for (const DrawCommand& command : commands) {
    keys.push_back(command.key);
  }
  return keys;
}

}  // namespace platform
