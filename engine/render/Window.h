// The game window and its OpenGL 3.3 core context (SDL2 + libepoxy). The same code runs under
// SDL's off-screen video driver (SDL_VIDEODRIVER=offscreen, EGL), which is how tests render.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
 public:
  struct Options {
    std::string title = "submarine";
    int width = 1280;
    int height = 720;
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
  };

  // Null, with a log line naming SDL's reason, when no window or GL 3.3 context can be made.
  static std::unique_ptr<Window> open(const Options& options);
  static std::unique_ptr<Window> open() { return open(Options{}); }
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window that is open now (one at a time), or null.
  static Window* current();

  // Size of the drawable area in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // Re-reads the drawable size; the event pump calls it when the window is resized.
  void refreshSize();
  void setTitle(const std::string& title);
  // Keeps the display awake while the game runs (no screen saver, no sleep).
  void setSleepDisabled(bool disabled);
  void swap();
  SDL_Window* sdl() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Identifies the live GL context; 0 when there is none. GPU objects remember the context they
// were made in and delete their names only while that context still lives.
uint64_t glContextId();

}  // namespace engine
