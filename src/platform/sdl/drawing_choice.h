#pragma once

// Whether the window is drawn by the GPU or in software onto the window
// surface. OpenGL that rasterises on the CPU (Mesa's llvmpipe, softpipe,
// swrast: every machine without a GPU driver, most remote desktops) costs
// a full-window present per frame; drawing in software and showing only the
// changed regions costs a small fraction of that.

#include <optional>

namespace platform::sdl {

enum class Drawing {
  Accelerated,  // the GPU's renderer, software when there is none
  Software,     // SDL's software renderer on the window surface
};

// The choice between the two. SOLITAIRE_RENDERER=accelerated or =software
// decides at once when set (tests, measuring); otherwise software when
// OpenGL rasterises on the CPU. OpenGL is asked in a child process, so that a
// CPU rasteriser (and the tens of megabytes of its compiler) never loads into
// this one; the child runs while this process starts SDL and opens its
// window, and only the renderer waits for its answer.
class DrawingChoice {
 public:
  // Starts the choice. Before SDL is initialised in this process: the child
  // is a copy of it.
  DrawingChoice();
  // Ends a child whose answer was not taken.
  ~DrawingChoice();
  DrawingChoice(const DrawingChoice&) = delete;
  DrawingChoice& operator=(const DrawingChoice&) = delete;

  // The answer, waited for the first time (a driver that hangs is given up
  // on after a few seconds, for the GPU's renderer).
  Drawing take();

 private:
  void endChild();

  std::optional<Drawing> decided_;
  int child_ = -1;
  int answer_ = -1;  // the pipe's reading end
};

}  // namespace platform::sdl
