#include "platform/sdl/drawing_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace platform::sdl {
namespace {

std::optional<Drawing> drawingAsked() {
  const char* asked = SDL_getenv("SOLITAIRE_RENDERER");
  if (asked == nullptr || *asked == '\0') {
    return std::nullopt;
  }
  const std::string name = asked;
  if (name == "accelerated") {
    return Drawing::Accelerated;
  }
  if (name == "software") {
    return Drawing::Software;
  }
  std::cerr << "SOLITAIRE_RENDERER=" << name << " is neither \"accelerated\" nor \"software\"; choosing by the GPU\n";
  return std::nullopt;
}

// The GL_RENDERER of SDL's OpenGL renderer on a hidden window; empty when
// there is none (another API, or no GPU renderer at all).
std::string openGlRenderer() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return {};
  }
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return {};
  }
  // SDL's OpenGL renderers leave their context current.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool rasterisesOnCpu(const std::string& renderer) {
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(cpu) != std::string::npos) {
      return true;
    }
  }
  return false;
}

Drawing drawingFor(const std::string& renderer) {
  if (!rasterisesOnCpu(renderer)) {
    return Drawing::Accelerated;
  }
  std::cerr << "OpenGL renders on the CPU (" << renderer << "); drawing in software onto the window\n";
  return Drawing::Software;
}

}  // namespace

DrawingChoice::DrawingChoice() : decided_(drawingAsked()) {
  if (decided_) {
    return;
  }
  std::array<int, 2> pipeEnds{};
  if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
    decided_ = Drawing::Accelerated;
    return;
  }
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // The child shares the parent's open files, the data folder's lock among
    // them: it must never outlive the parent, even one killed outright.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
      _exit(1);
    }
    close(pipeEnds[0]);
    const std::string name = openGlRenderer();
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], name.data(), name.size());
    _exit(0);  // no exit handlers: they belong to the parent
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    decided_ = Drawing::Accelerated;
    return;
  }
  child_ = child;
  answer_ = pipeEnds[0];
}

DrawingChoice::~DrawingChoice() { endChild(); }

Drawing DrawingChoice::take() {
  if (decided_) {
    return *decided_;
  }
  pollfd readable{answer_, POLLIN, 0};
  std::array<char, 256> buffer{};
  std::string name;
  // A driver that hangs must not hold the game up for long.
  constexpr int kPatienceMs = 5000;
  if (poll(&readable, 1, kPatienceMs) == 1) {
    const ssize_t got = read(answer_, buffer.data(), buffer.size());
    name.assign(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  endChild();
  decided_ = drawingFor(name);
  return *decided_;
}

void DrawingChoice::endChild() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  if (answer_ >= 0) {
    close(answer_);
    answer_ = -1;
  }
}

}  // namespace platform::sdl
