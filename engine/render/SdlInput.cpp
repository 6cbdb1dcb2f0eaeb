/*
 * Translates SDL events into Input calls and keeps the list of touches between frames. During a
 * frame handle passes keys, mouse, wheel and tilt straight on, while touches only change fingers_
 * through press, move and release. endPump must follow the frame's last event: it publishes the
 * collected touches and then resets them for the next frame. The left mouse button goes through
 * the same list under its own id until a real touch arrives.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Window.h"

namespace engine {
namespace {
constexpr int64_t kMouseFinger = -1;

int mouseButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

SdlInput::SdlInput() { openSensor(); }

SdlInput::~SdlInput() {
  if (sensor_) SDL_SensorClose(sensor_);
}

// Opens the first accelerometer found; without one, or when SDL's sensor subsystem is not running,
// sensor_ stays null and sensor events are ignored.
void SdlInput::openSensor() {
  if (sensor_ || !SDL_WasInit(SDL_INIT_SENSOR)) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      sensor_ = SDL_SensorOpen(i);
      return;
    }
  }
}

// Scales window units to drawable pixels and flips y. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
glm::vec2 SdlInput::toPixels(float x, float y, const Window& window) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.sdl(), &ww, &wh);
  const float sx = ww > 0 ? static_cast<float>(window.width()) / ww : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(window.height()) / wh : 1.0f;
  return {x * sx, static_cast<float>(window.height()) - y * sy};
}

// Skips ended touches, which stay listed until endPump, so an SDL id reused within the same frame
// starts a new touch.
SdlInput::Finger* SdlInput::finger(int64_t id) {
  for (auto& f : fingers_)
    if (f.sdlId == id && f.touch.phase != TouchPhase::Ended) return &f;
  return nullptr;
}

void SdlInput::press(int64_t id, glm::vec2 pos) {
  if (finger(id)) return;
  // Ended touches still hold their number until endPump: if finger 0 lifts and lands again within
  // one frame, the new touch gets 1.
  int small = 0;  // lowest id not in use, as phones number fingers
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const Finger& f) { return f.touch.fingerId == small; }))
    ++small;
  fingers_.push_back({id, Touch{small, pos, glm::vec2(0.0f), TouchPhase::Began}});
}

void SdlInput::move(int64_t id, glm::vec2 pos) {
  Finger* f = finger(id);
  if (!f) return;
  // Deltas add up over a frame's events: moving x from 10 to 13 and then to 18 reports 3 + 5 = 8.
  f->touch.deltaPosition += pos - f->touch.position;
  f->touch.position = pos;
  // A touch that starts and moves in the same frame stays Began, so its start is not hidden.
  if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
}

void SdlInput::release(int64_t id, glm::vec2 pos) {
  Finger* f = finger(id);
  if (!f) return;
  f->touch.deltaPosition += pos - f->touch.position;
  f->touch.position = pos;
  f->touch.phase = TouchPhase::Ended;
}

void SdlInput::handle(const SDL_Event& e, Input& input, const Window& window) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Key repeats are dropped, so holding a key passes on a single press.
      if (e.key.repeat) break;
      const char* name = SDL_GetKeyName(e.key.keysym.sym);
      if (name && *name) input.setKey(name, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION: {
      glm::vec2 p = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), window);
      input.setMousePosition(p);
      // Moves without the left button held change no touch, because move ignores ids that have no
      // live finger.
      if (e.motion.which != SDL_TOUCH_MOUSEID && !touchScreenUsed_) move(kMouseFinger, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      glm::vec2 p = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), window);
      input.setMousePosition(p);
      const int b = mouseButton(e.button.button);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      input.setMouseButton(b, down);
      // Mouse events SDL made from a touch are already touches.
      if (b == 0 && e.button.which != SDL_TOUCH_MOUSEID && !touchScreenUsed_) {
        if (down)
          press(kMouseFinger, p);
        else
          release(kMouseFinger, p);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
      input.addScroll({dx, dy});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // SDL's copy of the mouse
      // The first real touch cancels a mouse touch in progress, and from then on the mouse makes
      // no touches.
      if (!touchScreenUsed_) {
        touchScreenUsed_ = true;
        if (Finger* m = finger(kMouseFinger)) m->touch.phase = TouchPhase::Canceled;
      }
      // Finger coordinates are fractions of the window; toPixels takes window units.
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window.sdl(), &ww, &wh);
      glm::vec2 p = toPixels(e.tfinger.x * ww, e.tfinger.y * wh, window);
      const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        press(id, p);
      else if (e.type == SDL_FINGERMOTION)
        move(id, p);
      else
        release(id, p);
      break;
    }
    case SDL_SENSORUPDATE:
      // SDL reports m/s²; dividing by standard gravity gives g, so 9.80665 becomes 1.
      if (sensor_ && e.sensor.which == SDL_SensorGetInstanceID(sensor_))
        input.setAcceleration(glm::vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) /
                              SDL_STANDARD_GRAVITY);
      break;
    default: break;
  }
}

void SdlInput::endPump(Input& input) {
  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  // Copied before the cleanup below, so ended and cancelled touches are reported once and then
  // dropped.
  for (auto& f : fingers_) touches.push_back(f.touch);
  input.setTouches(std::move(touches));
  // What this frame reported becomes the starting state of the next.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (auto& f : fingers_) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = glm::vec2(0.0f);
  }
}

}  // namespace engine
