#include "platform/sdl/draw_executor.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform::sdl {
namespace {

using Quad = std::array<SDL_FPoint, 4>;  // top-left, top-right, bottom-right, bottom-left

Uint8 channelByte(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

Quad toPixels(const std::array<Point, 4>& quad, const Viewport& viewport) {
  Quad pixels{};
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Point p = viewport.stageToWindow(quad[i]);
    pixels[i] = {static_cast<float>(p.x), static_cast<float>(p.y)};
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

// The quad as a rotated (and possibly mirrored) rectangle. A mirrored quad
// is drawn flipped horizontally and turned by the direction of its top edge
// read backwards, which covers mirroring on either axis.
void copyQuad(SDL_Renderer* renderer, const Quad& q, const SdlTexture& texture, const std::optional<SDL_Rect>& source) {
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
  const SDL_FRect destination{centre.x - width / 2, centre.y - height / 2, width, height};
  SDL_RenderCopyExF(renderer, texture.handle(), source ? &*source : nullptr, &destination, angle, nullptr,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void drawTextured(SDL_Renderer* renderer, const DrawCommand& command, const Quad& q, TextureResolver& textures) {
  const SdlTexture& texture = textures.resolve(*command.texture);
  if (texture.handle() == nullptr) {
    return;
  }
  SDL_SetTextureColorMod(texture.handle(), channelByte(command.colour.red), channelByte(command.colour.green),
                         channelByte(command.colour.blue));
  SDL_SetTextureAlphaMod(texture.handle(), channelByte(command.alpha));
  copyQuad(renderer, q, texture, sourcePixels(command, texture));
}

// Every command is clipped to the content area, so nothing is drawn on the
// letterbox bars, and to `within` when a part of the output is repainted; a
// command's own clip narrows that further.
class ClipState {
 public:
  ClipState(SDL_Renderer* renderer, const Viewport& viewport, const std::optional<SDL_Rect>& within)
      : renderer_(renderer), outer_(areaPixels(viewport)) {
    if (within && SDL_IntersectRect(&outer_, &*within, &outer_) == SDL_FALSE) {
      outer_ = {0, 0, 0, 0};
    }
    current_ = outer_;
    SDL_RenderSetClipRect(renderer_, &current_);
  }
  ~ClipState() { SDL_RenderSetClipRect(renderer_, nullptr); }
  ClipState(const ClipState&) = delete;
  ClipState& operator=(const ClipState&) = delete;

  // False when the command is clipped away entirely.
  bool apply(const std::optional<Rect>& clip, const Viewport& viewport) {
    if (SDL_RectEmpty(&outer_) == SDL_TRUE) {
      return false;
    }
    SDL_Rect wanted = outer_;
    if (clip) {
      const std::optional<SDL_Rect> own = clipPixels(*clip, viewport);
      if (!own || SDL_IntersectRect(&outer_, &*own, &wanted) == SDL_FALSE) {
        return false;
      }
    }
    if (SDL_RectEquals(&current_, &wanted) == SDL_FALSE) {
      current_ = wanted;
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
  SDL_Rect outer_;
  SDL_Rect current_{};
};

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

void drawCommands(SDL_Renderer* renderer, std::span<const DrawCommand> commands, const Viewport& viewport,
                  TextureResolver& textures, const std::optional<SDL_Rect>& within) {
  ClipState clip(renderer, viewport, within);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& command : commands) {
    if (!clip.apply(command.clip, viewport)) {
      continue;
    }
    const Quad q = toPixels(command.quad, viewport);
    if (command.texture != nullptr) {
      drawTextured(renderer, command, q, textures);
    } else {
      fillQuad(renderer, q,
               {channelByte(command.colour.red), channelByte(command.colour.green), channelByte(command.colour.blue),
                channelByte(command.alpha)});
    }
  }
}

void drawFrame(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands, const Viewport& viewport,
               TextureResolver& textures) {
  clearFrame(renderer);
  drawCommands(renderer, commands, viewport, textures);
}

}  // namespace platform::sdl
