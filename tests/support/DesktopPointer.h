// A hidden window and a mouse driven through SDL's own event queue, so a scene sees the pointer
// exactly as the game does on the desktop: the left button doubles as touch 0, motion and a press
// can arrive in one frame, and the wheel comes in notches; keys go through the same queue.
// Positions are Input's pixels (origin bottom-left); UI objects are aimed at by the centre of
// their rect.
#pragma once
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

class DesktopWindow {
 public:
  // The window must outlive the runtimes given to attach(): declare it before them.
  explicit DesktopWindow(int width = 960, int height = 540)
      : window_(engine::Window::open({.title = "test",
                                      .width = width,
                                      .height = height,
                                      .visible = false,
                                      .resizable = false,
                                      .vsync = false})) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  bool ok() const { return window_ != nullptr; }
  int width() const { return window_->width(); }
  int height() const { return window_->height(); }

  // Adds the render system (the event pump and the drawing) to a runtime.
  void attach(engine::Runtime& rt) {
    rt_ = &rt;
    render_ = rt.addSystem(std::make_unique<engine::RenderSystem>(rt, *window_));
  }

  // One frame after the pointer moved to `at` (no motion when it is already there).
  void move(glm::vec2 at) {
    pushMotion(at);
    frame();
  }
  // Moves and presses in the same frame, as a quick click does.
  void press(glm::vec2 at) {
    pushMotion(at);
    pushButton(at, SDL_BUTTON_LEFT, true);
    frame();
  }
  void release(glm::vec2 at) {
    pushMotion(at);
    pushButton(at, SDL_BUTTON_LEFT, false);
    frame();
  }
  void click(glm::vec2 at) {
    press(at);
    release(at);
  }
  void click(const engine::GameObject* ui) { click(centre(ui)); }
  // The right button: a press and its release, one frame each.
  void clickSecondary(glm::vec2 at) {
    pushMotion(at);
    pushButton(at, SDL_BUTTON_RIGHT, true);
    frame();
    pushButton(at, SDL_BUTTON_RIGHT, false);
    frame();
  }
  // A key by its SDL name ("Escape", "A", "Left Shift") goes down or up before the next frame.
  void key(const char* name, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(name);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
  }
  // Holds the button from `from` to `to` in `steps` frames, lets go there.
  void drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
      pushMotion(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    release(to);
  }
  // Wheel notches at the pointer: positive turns away from the player (up).
  void wheel(glm::vec2 at, int notches) {
    pushMotion(at);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    frame();
  }
  void frame() { rt_->runFrame(1.0f / 60.0f); }
  // Runs one frame and returns what it presented.
  engine::Image capture() {
    render_->requestCapture();
    frame();
    auto img = render_->takeCapture();
    return img ? *img : engine::Image{};
  }

  static glm::vec2 centre(const engine::GameObject* ui) {
    auto* rect = ui ? dynamic_cast<const engine::ui::RectTransform*>(ui->transform()) : nullptr;
    return rect ? rect->localToScreen(rect->rect().center()) : glm::vec2(-1);
  }

 private:
  // SDL's window y runs down from the top.
  glm::ivec2 toWindow(glm::vec2 at) const {
    return {static_cast<int>(at.x), window_->height() - static_cast<int>(at.y)};
  }
  void pushMotion(glm::vec2 at) {
    const glm::ivec2 w = toWindow(at);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = w.x;
    e.motion.y = w.y;
    SDL_PushEvent(&e);
  }
  void pushButton(glm::vec2 at, int button, bool down) {
    const glm::ivec2 w = toWindow(at);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = w.x;
    e.button.y = w.y;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<engine::Window> window_;
  engine::Runtime* rt_ = nullptr;
  engine::RenderSystem* render_ = nullptr;
};

}  // namespace testing_support
