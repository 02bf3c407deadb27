#pragma once

// Whether the window is drawn by the GPU or in software onto the window
// surface. OpenGL that rasterises on the CPU (Mesa's llvmpipe, softpipe,
// swrast: every machine without a GPU driver, most remote desktops) costs
// a full-window present per frame; drawing in software and showing only the
// changed regions costs a small fraction of that.

namespace platform::sdl {

enum class Drawing {
  Accelerated,  // the GPU's renderer, software when there is none
  Software,     // SDL's software renderer on the window surface
};

// SOLITAIRE_RENDERER=accelerated or =software when set (tests, measuring);
// otherwise software when OpenGL rasterises on the CPU. Call before SDL is
// initialised: OpenGL is asked in a child process, so that a CPU rasteriser
// (and the tens of megabytes of its compiler) never loads into this one.
Drawing chooseDrawing();

}  // namespace platform::sdl
