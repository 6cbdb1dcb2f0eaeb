// Turns SDL events into Input state: keys by SDL's key name in lower case ("a", "left shift",
// "escape"), mouse buttons 0 left / 1 right / 2 middle, position in drawable pixels from the
// bottom-left, wheel, touches, and the accelerometer in g. On desktop the left mouse button
// is also the first touch, unless a real touch screen is in use.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class Window;

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void handle(const SDL_Event& event, Input& input, const Window& window);
  // After the events of a frame: hands the touches and the tilt to Input.
  void endPump(Input& input);

 private:
  struct Finger {
    int64_t sdlId;  // the mouse touch uses -1
    Touch touch;
  };
  glm::vec2 toPixels(float x, float y, const Window& window) const;
  Finger* finger(int64_t id);
  void press(int64_t id, glm::vec2 pos);
  void move(int64_t id, glm::vec2 pos);
  void release(int64_t id, glm::vec2 pos);
  void openSensor();

  std::vector<Finger> fingers_;
  bool touchScreenUsed_ = false;
  _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace engine
