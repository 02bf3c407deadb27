/*
 * Starts SDL, the window, its renderer, audio and the Platform, then drives frames until the
 * window closes or the frame limit is reached. runOwnedApp builds these as locals in the order in
 * which they depend on each other, so that leaving it tears them down in reverse. Each pass of
 * MainLoop handles events first, then runs the frames that are due, draws at most once and sleeps.
 * InputMapper turns SDL events into touches for the Platform and has to be told of each change of
 * the window's geometry.
 */
#include "platform/sdl/run_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "platform/sdl/audio_output.h"
#include "platform/sdl/drawing_choice.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_texture.h"
#include "platform/sdl/window_renderer.h"

namespace platform::sdl {
namespace {

// Keeps SDL running for its lifetime. Whatever holds a window, renderer or texture has to be
// destroyed before it.
class SdlSession {
 public:
  SdlSession() {
    // The value 1 selects linear filtering for textures created later. The next hint stops SDL
    // from sending a second, made-up touch event for each mouse event.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // No timer subsystem: the loop paces itself and no SDL timer is used,
    // and starting its thread (which asks for a high priority) costs the
    // first window a few milliseconds.
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) {
      std::cerr << "SDL not started: " << SDL_GetError() << "\n";
      return;
    }
    // Missing formats are only reported: ok() stays true and the app starts without them.
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
      std::cerr << "image formats missing: " << IMG_GetError() << "\n";
    }
  }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

SDL_Window* makeWindow(const AppConfig& config) {
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.windowWidth, config.windowHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::cerr << "window not opened: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 240, 160);
  return window;
}

// Null is no final failure: openWindow then tries the software renderer.
SDL_Renderer* createAcceleratedRenderer(SDL_Window* window) {
  // Vsync off: the loop paces itself at 30 frames per second.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    std::cerr << "no accelerated renderer (" << SDL_GetError() << "); drawing in software\n";
  }
  return renderer;
}

// The window shows first; its renderer waits for the drawing choice.
RenderContextPtr openWindow(const AppConfig& config, DrawingChoice& choice) {
  // The window surface stays in memory: never a GPU texture behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = makeWindow(config);
  if (window == nullptr) {
    return nullptr;
  }
  SDL_Renderer* renderer = choice.take() == Drawing::Accelerated ? createAcceleratedRenderer(window) : nullptr;
  if (renderer == nullptr) {
    // Bound to the window, SDL's software renderer draws onto the window
    // surface and fetches it anew after a resize; its textures live on.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    std::cerr << "no renderer: " << SDL_GetError() << "\n";
    // No RenderContext owns the window yet, so it has to be destroyed by hand here.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_shared<RenderContext>(renderer, window, nullptr);
}

// Window size is in points and output size in pixels: 960 x 640 points on a display of scale 2 are
// 1920 x 1280 pixels. If the output size cannot be read, one pixel per point is assumed.
WindowGeometry geometryOf(const RenderContext& context) {
  WindowGeometry geometry;
  SDL_GetWindowSize(context.window(), &geometry.windowWidth, &geometry.windowHeight);
  if (SDL_GetRendererOutputSize(context.renderer(), &geometry.pixelWidth, &geometry.pixelHeight) != 0) {
    geometry.pixelWidth = geometry.windowWidth;
    geometry.pixelHeight = geometry.windowHeight;
  }
  return geometry;
}

std::int64_t nowMicroseconds() {
  const Uint64 ticks = SDL_GetPerformanceCounter();
  // At a rate of 1,000,000,000, 2,500,000,000 ticks give 2,000,000 for the whole seconds plus
  // 500,000 for the rest. Multiplying all ticks first would overflow 64 bits after about five
  // hours.
  const Uint64 perSecond = SDL_GetPerformanceFrequency();
  // Split so that a long uptime cannot overflow.
  return static_cast<std::int64_t>(ticks / perSecond * 1'000'000 + ticks % perSecond * 1'000'000 / perSecond);
}

// Holds references only, so all four objects have to outlive the loop.
class MainLoop {
 public:
  MainLoop(Platform& platform, const RenderContext& context, WindowRenderer& renderer, InputMapper& input)
      : platform_(platform), context_(context), renderer_(renderer), input_(input) {}

  void run(std::int64_t quitAfterFrames) {
    FramePacer pacer(nowMicroseconds());
    std::int64_t framesRun = 0;
    while (pumpEvents()) {
      int due = pacer.takeDueFrames(nowMicroseconds());
      if (quitAfterFrames > 0) {
        // Keeps a late pass from overshooting the limit: with a limit of 2, one frame run and
        // three due, only one is run.
        due = static_cast<int>(std::min<std::int64_t>(due, quitAfterFrames - framesRun));
      }
      for (int i = 0; i < due; ++i) {
        platform_.runFrame();
      }
      framesRun += due;
      // Several due frames share one drawing, and a pass that leaves the picture up to date draws
      // nothing.
      if (renderer_.outOfDate()) {
        renderer_.present(platform_.stage(), platform_.viewport());
      }
      if (quitAfterFrames > 0 && framesRun >= quitAfterFrames) {
        return;
      }
      SDL_Delay(static_cast<Uint32>(pacer.millisecondsToSleep(nowMicroseconds())));
    }
  }

 private:
  // False once the window is closed.
  bool pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) {
        return false;
      }
      if (event.type == SDL_WINDOWEVENT) {
        onWindowEvent(event.window.event);
        continue;
      }
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // The device has lost the contents of its render targets, so what the renderer kept in
        // them can no longer be used.
        renderer_.targetsLost();
        continue;
      }
      // The app may have changed its content area since the last event.
      input_.setViewport(platform_.viewport());
      queue(input_.map(event));
    }
    return true;
  }

  void onWindowEvent(Uint8 what) {
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
      const WindowGeometry geometry = geometryOf(context_);
      // The mapper gets the new geometry before any later event in the queue is mapped.
      input_.setGeometry(geometry);
      platform_.resizeWindow(geometry.pixelWidth, geometry.pixelHeight);
      renderer_.repaint();
    } else if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
      // The release of a held button may go to another window, so open touches are ended here.
      queue(input_.cancelAll());
    } else if (what == SDL_WINDOWEVENT_EXPOSED) {
      renderer_.repaint();
    }
  }

  void queue(const std::vector<RawTouch>& touches) {
    for (const RawTouch& touch : touches) {
      platform_.queueTouch(touch);
    }
  }

  Platform& platform_;
  const RenderContext& context_;
  WindowRenderer& renderer_;
  InputMapper& input_;
};

PlatformConfig desktopConfig(const AppConfig& config, const RenderContextPtr& context, const Viewport& viewport) {
  PlatformConfig platformConfig;
  platformConfig.documents = config.documents.empty() ? documentsFolder() : config.documents;
  platformConfig.resources = config.resources.empty() ? resourceFolder() : config.resources;
  platformConfig.device.language = preferredLanguage();
  platformConfig.viewport = viewport;
  platformConfig.textures = std::make_unique<SdlTextureLoader>(context);
  // The lambda keeps a bare window pointer, so the context has to outlive whoever may show a
  // message. In runOwnedApp it is declared before the platform and so does.
  platformConfig.showMessage = [window = context->window()](const std::string& title, const std::string& text) {
    showMessageBox(title, text, window);
  };
  return platformConfig;
}

}  // namespace

int runOwnedApp(const AppConfig& config, const std::function<std::shared_ptr<void>(Platform&)>& start) {
  // Before SDL starts: the choice may ask OpenGL in a child process, which
  // runs while SDL starts and the window opens.
  DrawingChoice drawing;
  const SdlSession session;
  if (!session.ok()) {
    return 1;
  }
  const RenderContextPtr context = openWindow(config, drawing);
  if (!context) {
    return 1;
  }
  InputMapper input;
  // Has to come before input.viewport() is read for the platform's configuration.
  input.setGeometry(geometryOf(*context));

  PlatformConfig platformConfig = desktopConfig(config, context, input.viewport());
  auto renderer = std::make_unique<WindowRenderer>(context);
  // Taken before the move, which changes the owner but not the object's address. The loop goes on
  // using the renderer through this reference.
  WindowRenderer& window = *renderer;
  platformConfig.renderer = std::move(renderer);
  AudioOutput audio = openAudioOutput();
  platformConfig.audio = std::move(audio.backend);

  Platform platform(std::move(platformConfig));
  if (audio.silent != nullptr) {
    // The clock belongs to the platform, so it can be handed over only now.
    audio.silent->setClock(&platform.clock());
  }
  std::shared_ptr<void> app = start(platform);
  MainLoop(platform, *context, window, input).run(config.quitAfterFrames);
  // The shared_ptr<void> remembers the real type's deleter, so this destroys the app's state
  // unless start kept another reference to it.
  app.reset();
  return 0;
}

// Returns an empty pointer, as boot leaves nothing to release. Capturing boot by reference is
// enough because the lambda is used only during this call.
int runApp(const AppConfig& config, const std::function<void(Platform&)>& boot) {
  return runOwnedApp(config, [&boot](Platform& platform) {
    boot(platform);
    return std::shared_ptr<void>();
  });
}

}  // namespace platform::sdl
