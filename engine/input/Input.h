// Input state for one frame: keys by name, mouse, wheel, touches and named axes. The platform
// layer (or a test script) feeds it between frames; edges (down / up) are relative to the
// previous frame.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- queries, through the current Runtime ---
  static bool getKey(std::string_view name);
  static bool getKeyDown(std::string_view name);
  static bool getKeyUp(std::string_view name);
  // Every key that went down this frame, by name in order (what a rebinding panel waits for).
  static std::vector<std::string> getKeysDown();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static glm::vec2 mousePosition();  // pixels, origin bottom-left
  static glm::vec2 mouseScrollDelta();
  // "Horizontal", "Vertical" (arrows / WASD, -1..1), "Mouse ScrollWheel", "Mouse X", "Mouse Y",
  // or any axis a script set.
  static float getAxis(std::string_view name);
  static int touchCount();
  static Touch getTouch(int index);
  static bool anyKey();
  // Device tilt in g (x right, y up, z out of the screen); zero without an accelerometer.
  static glm::vec3 acceleration();

  // --- feeding; takes effect at the next beginFrame ---
  // A key or button pressed and released again before the next frame still shows as down
  // for that one frame (and up in the frame after), so short taps are never lost.
  void setKey(std::string_view name, bool down);
  void setMouseButton(int button, bool down);
  void setMousePosition(glm::vec2 position);
  void addScroll(glm::vec2 delta);
  void setAxis(std::string_view name, float value);  // overrides the key-derived value
  void clearAxis(std::string_view name);
  void setTouches(std::vector<Touch> touches);
  void setAcceleration(glm::vec3 g) { acceleration_ = g; }
  void releaseAll();

  // Called by the runtime at the start of each frame.
  void beginFrame();

  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  std::vector<std::string> keysDown() const;
  bool mouse(int button) const { return button >= 0 && button < 3 && mouse_[button]; }
  bool mouseDown(int button) const { return mouse(button) && !prevMouse_[button]; }
  bool mouseUp(int button) const {
    return button >= 0 && button < 3 && !mouse_[button] && prevMouse_[button];
  }
  glm::vec2 mousePos() const { return mousePos_; }
  glm::vec2 scroll() const { return scroll_; }
  float axis(std::string_view name) const;
  const std::vector<Touch>& touches() const { return touches_; }
  glm::vec3 tilt() const { return acceleration_; }

 private:
  std::unordered_set<std::string> pendingKeys_, pressedKeys_, keys_, prevKeys_;
  bool pendingMouse_[3] = {}, pressedMouse_[3] = {}, mouse_[3] = {}, prevMouse_[3] = {};
  glm::vec3 acceleration_{0.0f};
  glm::vec2 pendingPos_{0.0f}, mousePos_{0.0f}, prevPos_{0.0f};
  glm::vec2 pendingScroll_{0.0f}, scroll_{0.0f};
  std::unordered_map<std::string, float> axes_;
  std::vector<Touch> pendingTouches_, touches_;
};

// Key names are lower case: "a", "space", "escape", "left shift", "up", "return", "1".
std::string normalizeKeyName(std::string_view name);

}  // namespace engine
