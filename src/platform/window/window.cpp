#include "platform/window/window.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text_field.hpp"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

constexpr float kShareOfDisplay = 0.92F;
constexpr int kUsualRefreshRate = 60;
// The longer a screen has stood still, the less often it is looked at. Input wakes it at once.
constexpr Seconds kStillBeforeDozing{0.5};
constexpr double kDozeOfStillTime = 0.05;
constexpr Seconds kLongestDoze{0.2};
static_assert(kLongestDoze.count() < Runtime::kLongestFrame, "or the game would lose time");

class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("open a window");
    // With no display SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("Cannot open a window: there is no display");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

WindowPtr openWindow(const std::string& title, Vec2 designSize) {
  SDL_Rect usable{};
  float zoom = 1;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    zoom = std::min({1.5F, kShareOfDisplay * static_cast<float>(usable.w) / designSize.x,
                     kShareOfDisplay * static_cast<float>(usable.h) / designSize.y});
  }
  // The exact proportions, or a bar one pixel thin would show at an edge.
  const auto steps =
      static_cast<float>(std::gcd(std::lround(designSize.x), std::lround(designSize.y)));
  const Vec2 size = designSize / steps * std::floor(steps * (zoom > 1 && zoom < 1.25F ? 1 : zoom));
  WindowPtr window(
      checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              "open a window"));
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  return window;
}

// OpenGL with no graphics card behind it costs more to show a frame than the frame does to make.
SdlRendererPtr openRenderer(SDL_Window& window) {
  SdlRendererPtr renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && hasGraphicsCard(*renderer)) return renderer;
  renderer.reset();
  // Of the window systems, only X11 shows plain memory without going through OpenGL after all.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SdlRendererPtr(
      checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "draw in the window"));
}

void setIcon(SDL_Window& window, const Sprite& icon) {
  if (!icon) return;
  Bitmap bitmap = Bitmap::load(icon.picture->file);
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.row(0), bitmap.width(), bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(&window, surface.get());
}

// Whether standard error goes to a terminal, a file or a pipe, where somebody will read it.
bool isStandardErrorRead() {
  struct stat output {};
  return isatty(STDERR_FILENO) != 0 || (fstat(STDERR_FILENO, &output) == 0 &&
                                        (S_ISREG(output.st_mode) || S_ISFIFO(output.st_mode)));
}

// Whether SDL was asked for a video driver that shows nothing, as a run without a display is.
bool isAskedToShowNothing() {
  const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
  return driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
}

void handleKey(const SDL_KeyboardEvent& key, Runtime& runtime) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) runtime.input.pressBack();
  TextField* field = runtime.input.focusedField();
  if (!field) return;
  if (code == SDLK_BACKSPACE) {
    field->eraseLast();
  } else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && field->onSubmit) {
    runtime.stage.betweenFrames(field->onSubmit);
  } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
    const std::unique_ptr<char, FreeWith<SDL_free>> pasted(SDL_GetClipboardText());
    field->insert(pasted.get());
  }
}

}  // namespace

class Window::Display {
 public:
  Display(const std::string& title, Vec2 designSize, const Sprite& icon)
      : window_(openWindow(title, designSize)), renderer_(openRenderer(*window_)) {
    setIcon(*window_, icon);
    SDL_StopTextInput();
  }

  std::optional<float> nextFrame(Runtime& runtime) {
    followFocus(runtime);
    // Input that ends a doze waits for the frame after, or what it starts would begin far on.
    if (!doze()) {
      waitForFrame();
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return std::nullopt;
        handle(event, runtime);
        lastStir_ = Steady::now();
      }
    }
    const auto before = std::exchange(lastFrame_, Steady::now());
    return static_cast<float>(Seconds(lastFrame_ - before).count());
  }

  void show(Runtime& runtime) {
    drewLastFrame_ = false;
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    runtime.paint(painted_, viewport(runtime));
    if (!std::exchange(stale_, false) && painted_ == shown_) return;
    renderer_.draw(painted_);
    renderer_.present();
    shown_.swap(painted_);
    drewLastFrame_ = true;
    lastStir_ = lastFrame_;
    ++framesDrawn_;
  }

  long framesDrawn() const { return framesDrawn_; }
  Vec2 size() const { return renderer_.outputSize(); }

  void showMessage(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_.get()),
                             message.c_str(), window_.get());
  }

 private:
  bool doze() {
    const Seconds still = lastFrame_ - lastStir_;
    if (still < kStillBeforeDozing) return false;
    const Seconds length = std::min(still * kDozeOfStillTime, kLongestDoze);
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(length.count() * 1000)) != 0) {
      lastStir_ = Steady::now();
    }
    return true;
  }

  void waitForFrame() const {
    // A frame that a graphics card drew has mostly waited for the display already, and is let go
    // early so that it does not miss the next refresh.
    const double share = drewLastFrame_ && followsDisplay_ ? 0.9 : 1.0;
    std::this_thread::sleep_until(lastFrame_ + Seconds(share / refreshRate()));
  }

  int refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return drewLastFrame_ && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  }

  // The largest area of the screen's proportions, in output pixels; bars fill the rest.
  Rect viewport(const Runtime& runtime) const {
    const Vec2 output = renderer_.outputSize();
    const Vec2 screen = runtime.camera.screenSize;
    const Rect area =
        Rect::around(output / 2, screen * std::min(output.x / screen.x, output.y / screen.y));
    return {std::round(area.x), std::round(area.y), area.width, area.height};
  }

  Transform screenToWindow(const Runtime& runtime) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const float pointsPerPixel = static_cast<float>(width) / renderer_.outputSize().x;
    const Rect area = viewport(runtime);
    const float zoom = pointsPerPixel * area.width / runtime.camera.screenSize.x;
    return Transform::of(area.origin() * pointsPerPixel, {zoom, zoom});
  }

  // The input method is only on while a field has the focus, with its candidates beside the field.
  void followFocus(const Runtime& runtime) {
    const TextField* field = runtime.input.focusedField();
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    const Rect area = screenToWindow(runtime).bounds(screenRect(field->node()));
    const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y),
                        static_cast<int>(area.width), static_cast<int>(area.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
  }

  void handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = runtime.input;
    const auto pointAt = [&](int x, int y) {
      return pointer_ =
                 screenToWindow(runtime).inverse()({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.press(pointAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.release(pointAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: input.move(pointAt(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL: input.wheel(pointer_, event.wheel.preciseY); break;
      case SDL_KEYDOWN: handleKey(event.key, runtime); break;
      case SDL_TEXTINPUT:
        if (TextField* field = input.focusedField()) field->insert(event.text.text);
        break;
      case SDL_TEXTEDITING:
        if (TextField* field = input.focusedField()) field->compose(event.edit.text);
        break;
      case SDL_RENDER_DEVICE_RESET:
        renderer_.forgetTextures();
        stale_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancel();
        stale_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                  event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        break;
      default: break;
    }
  }

  Video video_;
  WindowPtr window_;
  Renderer renderer_;
  bool followsDisplay_ = hasGraphicsCard(renderer_.sdl());
  DrawList painted_;
  DrawList shown_;
  Steady::time_point lastFrame_ = Steady::now();
  Steady::time_point lastStir_ = lastFrame_;  // Of the latest input or change of the picture.
  Vec2 pointer_;
  long framesDrawn_ = 0;
  bool drewLastFrame_ = false;
  bool stale_ = true;
};

Window::Window(const std::string& title, Vec2 designSize, const Sprite& icon)
    : display_(std::make_unique<Display>(title, designSize, icon)) {}
Window::~Window() = default;

std::optional<float> Window::nextFrame(Runtime& runtime) { return display_->nextFrame(runtime); }
void Window::show(Runtime& runtime) { display_->show(runtime); }
long Window::framesDrawn() const { return display_->framesDrawn(); }
Vec2 Window::size() const { return display_->size(); }

void Window::showFatalError(const std::string& message) {
  if (!isStandardErrorRead()) display_->showMessage(message);
}

void showFatalErrorWithoutWindow(const std::string& title, const std::string& message) {
  if (isStandardErrorRead() || isAskedToShowNothing()) return;
  // This works before SDL is set up, and fails at once where there is no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
