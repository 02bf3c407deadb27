#include "platform/sdl/draw_executor.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace platform::sdl {
namespace {

using Quad = std::array<SDL_FPoint, 4>;  // top-left, top-right, bottom-right, bottom-left

Uint8 channelByte(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

// The pixel edge nearest to a window position. Edges that two pictures
// share come out of different sums and may differ in their last bits; the
// step sits just below the half so that a shared edge at an exact half
// rounds the same way for both.
double pixelEdge(double position) { return std::floor(position + 0.5 + 1e-6); }

// An upright picture (mirrored or not) covers the pixels between its edges
// rounded each on its own, as a GPU fills a quad by the pixels' centres.
// SDL's software renderer would instead cut position and size to whole
// pixels apart, which opens a column between two pieces that meet at a
// fraction of a pixel. A picture thinner than a pixel keeps one.
void snapUpright(std::array<Point, 4>& corners) {
  constexpr double kTolerance = 1e-6;
  const bool upright = std::abs(corners[0].y - corners[1].y) < kTolerance &&
                       std::abs(corners[1].x - corners[2].x) < kTolerance &&
                       std::abs(corners[2].y - corners[3].y) < kTolerance &&
                       std::abs(corners[3].x - corners[0].x) < kTolerance;
  if (!upright) {
    return;
  }
  const auto snapPair = [](double& a, double& b) {
    const bool rising = a <= b;
    const double low = pixelEdge(std::min(a, b));
    double high = pixelEdge(std::max(a, b));
    if (high == low && a != b) {
      high = low + 1;
    }
    a = rising ? low : high;
    b = rising ? high : low;
  };
  snapPair(corners[0].x, corners[1].x);
  snapPair(corners[0].y, corners[3].y);
  corners[2] = {corners[1].x, corners[3].y};
  corners[1].y = corners[0].y;
  corners[3].x = corners[0].x;
}

Quad toPixels(const std::array<Point, 4>& quad, const Viewport& viewport) {
  std::array<Point, 4> corners{};
  for (std::size_t i = 0; i < quad.size(); ++i) {
    corners[i] = viewport.stageToWindow(quad[i]);
  }
  snapUpright(corners);
  Quad pixels{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    pixels[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
  }
  return pixels;
}

bool axisAligned(const Quad& q) {
  constexpr float kTolerance = 1e-3F;
  return std::abs(q[0].y - q[1].y) < kTolerance && std::abs(q[1].x - q[2].x) < kTolerance &&
         q[1].x > q[0].x && q[3].y > q[0].y;
}

// Clip rectangles snap to whole pixels; nothing when the rectangle is empty.
std::optional<SDL_Rect> clipPixels(const Rect& clip, const Viewport& viewport) {
  const Point a = viewport.stageToWindow({clip.x, clip.y});
  const Point b = viewport.stageToWindow({clip.right(), clip.bottom()});
  const int left = static_cast<int>(std::lround(a.x));
  const int top = static_cast<int>(std::lround(a.y));
  const SDL_Rect rect{left, top, static_cast<int>(std::lround(b.x)) - left, static_cast<int>(std::lround(b.y)) - top};
  if (rect.w <= 0 || rect.h <= 0) {
    return std::nullopt;
  }
  return rect;
}

void fillQuad(SDL_Renderer* renderer, const Quad& q, const SDL_Color& colour) {
  if (axisAligned(q)) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect rect{q[0].x, q[0].y, q[1].x - q[0].x, q[3].y - q[0].y};
    SDL_RenderFillRectF(renderer, &rect);
    return;
  }
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < q.size(); ++i) {
    vertices[i] = {q[i], colour, {0, 0}};
  }
  constexpr std::array<int, 6> kTwoTriangles = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), 4, kTwoTriangles.data(), 6);
}

// Nothing for the whole texture (a stand-in, or a picture whose size the
// display list does not know).
std::optional<SDL_Rect> sourcePixels(const DrawCommand& command, const SdlTexture& texture) {
  const Rect& s = command.source;
  if (texture.standIn() || s.empty()) {
    return std::nullopt;
  }
  return SDL_Rect{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                  static_cast<int>(std::lround(s.width)), static_cast<int>(std::lround(s.height))};
}

float length(SDL_FPoint v) { return std::hypot(v.x, v.y); }

// A quad as SDL draws it: a rectangle turned about its centre, mirrored
// horizontally when the quad is (which covers mirroring on either axis:
// the turn is then read from its top edge backwards).
struct Placement {
  SDL_FRect destination{};
  double angle = 0;
  bool mirrored = false;
};

Placement placementOf(const Quad& q) {
  const SDL_FPoint across{q[1].x - q[0].x, q[1].y - q[0].y};
  const SDL_FPoint down{q[3].x - q[0].x, q[3].y - q[0].y};
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  const SDL_FPoint direction = mirrored ? SDL_FPoint{-across.x, -across.y} : across;
  double angle = std::atan2(static_cast<double>(direction.y), static_cast<double>(direction.x)) * 180.0 / std::numbers::pi;
  if (std::abs(angle) < 1e-4) {
    angle = 0;
  }
  const float width = length(across);
  const float height = length(down);
  const SDL_FPoint centre{(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
  return {{centre.x - width / 2, centre.y - height / 2, width, height}, angle, mirrored};
}

void tint(SDL_Texture* texture, const DrawCommand& command) {
  SDL_SetTextureColorMod(texture, channelByte(command.colour.red), channelByte(command.colour.green),
                         channelByte(command.colour.blue));
  SDL_SetTextureAlphaMod(texture, channelByte(command.alpha));
}

// How a textured command is painted when scaled copies are at hand.
enum class Scaling {
  Direct,    // by SDL as asked: exact under any clip
  FromCopy,  // stretched by SDL, so painted from its scaled copy
  Uncut,     // SDL cuts it before stretching: painted whole under its own clip
};

struct TexturedPlan {
  Scaling scaling = Scaling::Direct;
  SDL_Rect source{};
  SDL_Rect pixels{};  // where SDL puts it, in whole pixels
};

// SDL's software renderer stretches an upright, unmirrored picture whose
// size differs from its part's; it cuts the stretch to the clip first,
// unless the picture also reaches past the output: then it stretches it
// whole and cuts the result, as painting a copy does.
TexturedPlan planTextured(const Placement& placed, const SdlTexture& texture, const std::optional<SDL_Rect>& part,
                          const SDL_Rect& clip, const SDL_Rect& output) {
  TexturedPlan plan;
  SDL_Texture* handle = texture.handle();
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  int width = 0;
  int height = 0;
  if (placed.angle != 0 || placed.mirrored || texture.standIn() || SDL_GetTextureScaleMode(handle, &mode) != 0 ||
      mode != SDL_ScaleModeLinear || SDL_QueryTexture(handle, nullptr, nullptr, &width, &height) != 0) {
    return plan;
  }
  const SDL_Rect whole{0, 0, width, height};
  plan.source = whole;
  if (part && SDL_IntersectRect(&*part, &whole, &plan.source) == SDL_FALSE) {
    return plan;
  }
  const SDL_FRect& d = placed.destination;
  plan.pixels = {static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
  SDL_Rect shown{};
  const bool scaled = plan.pixels.w != plan.source.w || plan.pixels.h != plan.source.h;
  if (!scaled || SDL_IntersectRect(&plan.pixels, &output, &shown) == SDL_FALSE) {
    return plan;
  }
  const bool pastOutput = SDL_RectEquals(&shown, &plan.pixels) == SDL_FALSE;
  SDL_Rect clipped{};
  const bool withinClip = SDL_IntersectRect(&plan.pixels, &clip, &clipped) == SDL_TRUE &&
                          SDL_RectEquals(&clipped, &plan.pixels) == SDL_TRUE;
  plan.scaling = pastOutput || withinClip ? Scaling::FromCopy : Scaling::Uncut;
  return plan;
}

// Every command is clipped to the content area, so nothing is drawn on the
// letterbox bars, and to `within` when a part of the output is repainted; a
// command's own clip narrows that further.
class ClipState {
 public:
  ClipState(SDL_Renderer* renderer, const Viewport& viewport, const std::optional<SDL_Rect>& within)
      : renderer_(renderer), area_(areaPixels(viewport)), within_(within) {}
  // After a switch of render target, which drops the clip.
  void forget() { set_ = false; }
  ~ClipState() { SDL_RenderSetClipRect(renderer_, nullptr); }
  ClipState(const ClipState&) = delete;
  ClipState& operator=(const ClipState&) = delete;

  // Where the plain drawing cuts a command: the area and its own clip;
  // nothing when that leaves no pixel.
  std::optional<SDL_Rect> own(const std::optional<Rect>& clip, const Viewport& viewport) const {
    SDL_Rect wanted = area_;
    if (clip) {
      const std::optional<SDL_Rect> pixels = clipPixels(*clip, viewport);
      if (!pixels || SDL_IntersectRect(&area_, &*pixels, &wanted) == SDL_FALSE) {
        return std::nullopt;
      }
    }
    return wanted;
  }

  // Clips the next command to `own`, and to `part` (or else `within`) too
  // unless it may spill past them. False when nothing of it would show.
  bool apply(const SDL_Rect& own, bool spill, const std::optional<SDL_Rect>& part = std::nullopt) {
    SDL_Rect wanted = own;
    const std::optional<SDL_Rect>& cut = part ? part : within_;
    if (!spill && cut && SDL_IntersectRect(&own, &*cut, &wanted) == SDL_FALSE) {
      return false;
    }
    if (!set_ || SDL_RectEquals(&current_, &wanted) == SDL_FALSE) {
      current_ = wanted;
      set_ = true;
      SDL_RenderSetClipRect(renderer_, &current_);
    }
    return true;
  }

 private:
  static SDL_Rect areaPixels(const Viewport& viewport) {
    const Rect area = viewport.areaInWindow();
    const int left = static_cast<int>(std::lround(area.x));
    const int top = static_cast<int>(std::lround(area.y));
    return {left, top, static_cast<int>(std::lround(area.right())) - left,
            static_cast<int>(std::lround(area.bottom())) - top};
  }

  SDL_Renderer* renderer_;
  SDL_Rect area_;
  std::optional<SDL_Rect> within_;
  SDL_Rect current_{};
  bool set_ = false;
};

// One command ready to paint: where the plain drawing cuts it, and for a
// picture its texture and how it is scaled.
struct Prepared {
  std::optional<SDL_Rect> clip;
  Quad quad{};
  SDL_Texture* texture = nullptr;
  Placement placed;
  std::optional<SDL_Rect> part;
  TexturedPlan plan;
  ScaledCopies::Copy copy;
  // Output pixels it paints wholly opaque; empty when unknown.
  SDL_Rect opaque{};
};

// `output` is the render target's whole area.
Prepared prepareOne(const DrawCommand& command, const Viewport& viewport, TextureResolver& textures,
                    const ClipState& clip, ScaledCopies* copies, const SDL_Rect& output) {
  Prepared p;
  p.clip = clip.own(command.clip, viewport);
  p.quad = toPixels(command.quad, viewport);
  if (!p.clip || command.texture == nullptr) {
    return p;
  }
  const SdlTexture& texture = textures.resolve(*command.texture);
  p.texture = texture.handle();
  if (p.texture == nullptr) {
    p.clip.reset();
    return p;
  }
  p.placed = placementOf(p.quad);
  p.part = sourcePixels(command, texture);
  if (copies == nullptr) {
    return p;
  }
  p.plan = planTextured(p.placed, texture, p.part, *p.clip, output);
  if (p.plan.scaling != Scaling::FromCopy) {
    return p;
  }
  p.copy = copies->copyOf(p.texture, texture.path(), p.plan.source, p.plan.pixels.w, p.plan.pixels.h);
  if (p.copy.texture == nullptr) {
    p.plan.scaling = Scaling::Uncut;
    return p;
  }
  // A copy drawn untinted in alpha covers what lies under its opaque part.
  if (channelByte(command.alpha) == 255 && !SDL_RectEmpty(&p.copy.opaque)) {
    const SDL_Rect opaque{p.plan.pixels.x + p.copy.opaque.x, p.plan.pixels.y + p.copy.opaque.y, p.copy.opaque.w,
                          p.copy.opaque.h};
    SDL_IntersectRect(&opaque, &*p.clip, &p.opaque);
  }
  return p;
}

// What is left of `from` outside `cut`: up to four rectangles.
void subtract(const SDL_Rect& from, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
  SDL_Rect inside{};
  if (SDL_IntersectRect(&from, &cut, &inside) == SDL_FALSE) {
    out.push_back(from);
    return;
  }
  const int right = from.x + from.w;
  const int bottom = from.y + from.h;
  const int insideRight = inside.x + inside.w;
  const int insideBottom = inside.y + inside.h;
  const SDL_Rect pieces[] = {
      {from.x, from.y, from.w, inside.y - from.y},                   // above
      {from.x, insideBottom, from.w, bottom - insideBottom},         // below
      {from.x, inside.y, inside.x - from.x, inside.h},               // left
      {insideRight, inside.y, right - insideRight, inside.h},        // right
  };
  for (const SDL_Rect& piece : pieces) {
    if (piece.w > 0 && piece.h > 0) {
      out.push_back(piece);
    }
  }
}

// Where in `within` each command shows, walking down from the top: not
// under the opaque part of one above it. Also what no opaque part covers.
struct Visibility {
  std::vector<std::vector<SDL_Rect>> parts;
  std::vector<SDL_Rect> uncovered;
};

Visibility visibleParts(std::span<const DrawCommand> commands, const std::vector<Prepared>& prepared,
                        const Viewport& viewport, const SDL_Rect& within) {
  // Beyond this many pieces the walk stops cutting: painting more is
  // still exact, only slower.
  constexpr std::size_t kMostPieces = 48;
  Visibility v;
  v.parts.resize(commands.size());
  v.uncovered = {within};
  std::vector<SDL_Rect> next;
  for (std::size_t i = commands.size(); i-- > 0;) {
    const Prepared& p = prepared[i];
    const std::optional<SDL_Rect> painted = paintedPixels(commands[i], viewport);
    SDL_Rect box{};
    if (!p.clip || !painted || SDL_IntersectRect(&*painted, &*p.clip, &box) == SDL_FALSE) {
      continue;
    }
    for (const SDL_Rect& piece : v.uncovered) {
      SDL_Rect shown{};
      if (SDL_IntersectRect(&piece, &box, &shown) == SDL_TRUE) {
        v.parts[i].push_back(shown);
      }
    }
    if (SDL_RectEmpty(&p.opaque) || v.parts[i].empty() || v.uncovered.size() > kMostPieces) {
      continue;
    }
    next.clear();
    for (const SDL_Rect& piece : v.uncovered) {
      subtract(piece, p.opaque, next);
    }
    v.uncovered.swap(next);
  }
  return v;
}

void paintTextured(SDL_Renderer* renderer, const DrawCommand& command, const Prepared& p) {
  if (p.copy.texture != nullptr) {
    tint(p.copy.texture, command);
    SDL_RenderCopy(renderer, p.copy.texture, nullptr, &p.plan.pixels);
    return;
  }
  tint(p.texture, command);
  SDL_RenderCopyExF(renderer, p.texture, p.part ? &*p.part : nullptr, &p.placed.destination, p.placed.angle, nullptr,
                    p.placed.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

std::optional<SDL_Rect> paintedPixels(const DrawCommand& command, const Viewport& viewport) {
  // Filtering, rotation and rounding may reach a pixel past the corners.
  constexpr double kReach = 2;
  const Rect stage = boundsOf(command.quad);
  const Point a = viewport.stageToWindow({stage.x, stage.y});
  const Point b = viewport.stageToWindow({stage.right(), stage.bottom()});
  const int x0 = static_cast<int>(std::floor(a.x - kReach));
  const int y0 = static_cast<int>(std::floor(a.y - kReach));
  SDL_Rect box{x0, y0, static_cast<int>(std::ceil(b.x + kReach)) - x0, static_cast<int>(std::ceil(b.y + kReach)) - y0};
  if (command.clip) {
    const std::optional<SDL_Rect> clip = clipPixels(*command.clip, viewport);
    SDL_Rect inside{};
    if (!clip || SDL_IntersectRect(&box, &*clip, &inside) == SDL_FALSE) {
      return std::nullopt;
    }
    box = inside;
  }
  return box;
}

void clearFrame(SDL_Renderer* renderer) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

namespace {

void paintCommand(SDL_Renderer* renderer, const DrawCommand& command, const Prepared& p) {
  if (p.texture != nullptr) {
    paintTextured(renderer, command, p);
  } else {
    fillQuad(renderer, p.quad,
             {channelByte(command.colour.red), channelByte(command.colour.green), channelByte(command.colour.blue),
              channelByte(command.alpha)});
  }
}

std::vector<Prepared> prepareAll(SDL_Renderer* renderer, std::span<const DrawCommand> commands,
                                 const Viewport& viewport, TextureResolver& textures, const ClipState& clip,
                                 ScaledCopies* copies) {
  SDL_Rect output{};
  SDL_GetRendererOutputSize(renderer, &output.w, &output.h);
  // Making a scaled copy switches the render target: all are made first.
  std::vector<Prepared> prepared;
  prepared.reserve(commands.size());
  for (const DrawCommand& command : commands) {
    prepared.push_back(prepareOne(command, viewport, textures, clip, copies, output));
  }
  return prepared;
}

// A picture SDL cuts before it stretches is painted whole onto the
// scratch, over a copy of the region, and only the region comes back.
void paintUncut(SDL_Renderer* renderer, const DrawCommand& command, const Prepared& p, const SDL_Rect& region,
                SDL_Texture* scratch, ClipState& clip) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (scratch == nullptr || target == nullptr) {
    if (clip.apply(*p.clip, false, region)) {
      paintCommand(renderer, command, p);
    }
    return;
  }
  SDL_SetRenderTarget(renderer, scratch);
  SDL_RenderCopy(renderer, target, &region, &region);
  clip.forget();
  clip.apply(*p.clip, true);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  paintCommand(renderer, command, p);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderCopy(renderer, scratch, &region, &region);
  clip.forget();
}

}  // namespace

// Black, as a frame starts. SDL's software fill streams past the caches,
// which costs a hundred times the pixels on rows shorter than 64 pixels; a
// stretched black pixel does not.
void clearRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Texture* black) {
  constexpr int kShortRow = 64;
  SDL_RenderSetClipRect(renderer, nullptr);
  if (rect.w < kShortRow && black != nullptr) {
    SDL_RenderCopy(renderer, black, nullptr, &rect);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &rect);
}

void drawCommands(SDL_Renderer* renderer, std::span<const DrawCommand> commands, const Viewport& viewport,
                  TextureResolver& textures, const std::optional<SDL_Rect>& within) {
  ClipState clip(renderer, viewport, within);
  const std::vector<Prepared> prepared = prepareAll(renderer, commands, viewport, textures, clip, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Prepared& p = prepared[i];
    if (p.clip && clip.apply(*p.clip, false)) {
      paintCommand(renderer, commands[i], p);
    }
  }
}

void repaintRegion(SDL_Renderer* renderer, std::span<const DrawCommand> commands, const Viewport& viewport,
                   TextureResolver& textures, const SDL_Rect& region, const RegionTools& tools) {
  ClipState clip(renderer, viewport, region);
  const std::vector<Prepared> prepared = prepareAll(renderer, commands, viewport, textures, clip, &tools.copies);
  const Visibility visible = visibleParts(commands, prepared, viewport, region);
  for (const SDL_Rect& rect : visible.uncovered) {
    if (tools.under != nullptr) {
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_RenderCopy(renderer, tools.under, &rect, &rect);
    } else {
      clearRect(renderer, rect, tools.black);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Prepared& p = prepared[i];
    if (!p.clip || visible.parts[i].empty()) {
      continue;
    }
    if (p.plan.scaling == Scaling::Uncut) {
      paintUncut(renderer, commands[i], p, region, tools.scratch, clip);
      continue;
    }
    for (const SDL_Rect& part : visible.parts[i]) {
      if (clip.apply(*p.clip, false, part)) {
        paintCommand(renderer, commands[i], p);
      }
    }
  }
}

void drawFrame(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands, const Viewport& viewport,
               TextureResolver& textures) {
  clearFrame(renderer);
  drawCommands(renderer, commands, viewport, textures);
}

}  // namespace platform::sdl
