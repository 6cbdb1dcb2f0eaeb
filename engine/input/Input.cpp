/*
 * Collects input events between frames and publishes them as one stable snapshot per frame. The
 * feeding calls write mostly to pending state; beginFrame moves the current state to the previous
 * one, then takes over the pending state. Down and up queries compare those two snapshots, so
 * their answers hold for the whole frame. The static queries forward to the Input of the current
 * Runtime.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Runtime.h"

namespace engine {

std::string normalizeKeyName(std::string_view name) {
  std::string out(name);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold. "Left Shift" becomes "left shift".
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

namespace {
const Input& state() { return Runtime::current().input(); }
}  // namespace

bool Input::getKey(std::string_view n) { return state().key(n); }
bool Input::getKeyDown(std::string_view n) { return state().keyDown(n); }
bool Input::getKeyUp(std::string_view n) { return state().keyUp(n); }
std::vector<std::string> Input::getKeysDown() { return state().keysDown(); }
bool Input::getMouseButton(int b) { return state().mouse(b); }
bool Input::getMouseButtonDown(int b) { return state().mouseDown(b); }
bool Input::getMouseButtonUp(int b) { return state().mouseUp(b); }
glm::vec2 Input::mousePosition() { return state().mousePos(); }
glm::vec2 Input::mouseScrollDelta() { return state().scroll(); }
float Input::getAxis(std::string_view n) { return state().axis(n); }
int Input::touchCount() { return static_cast<int>(state().touches().size()); }
Touch Input::getTouch(int i) {
  const auto& t = state().touches();
  // A bad index gives a default Touch, whose phase is Began, so check touchCount first.
  return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
glm::vec3 Input::acceleration() { return state().tilt(); }
// True for as long as something is held, not only in the frame it goes down.
bool Input::anyKey() {
  const Input& s = state();
  return !s.keys_.empty() || s.mouse_[0] || s.mouse_[1] || s.mouse_[2];
}

void Input::setKey(std::string_view name, bool down) {
  std::string k = normalizeKeyName(name);
  if (down) {
    pendingKeys_.insert(k);
    // Releasing doesn't erase this entry. A key pressed and released between two frames is gone
    // from the pending set, but beginFrame still finds it here and shows it down for one frame.
    pressedKeys_.insert(k);
  } else
    pendingKeys_.erase(k);
}
void Input::setMouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  pendingMouse_[b] = down;
  if (down) pressedMouse_[b] = true;
}
void Input::setMousePosition(glm::vec2 p) { pendingPos_ = p; }
void Input::addScroll(glm::vec2 d) { pendingScroll_ += d; }
// Goes straight into the axis table and stays until clearAxis. Axis names keep their case, unlike
// key names.
void Input::setAxis(std::string_view name, float v) { axes_[std::string(name)] = v; }
void Input::clearAxis(std::string_view name) { axes_.erase(std::string(name)); }
void Input::setTouches(std::vector<Touch> t) { pendingTouches_ = std::move(t); }
// Only pending state is cleared, so held keys stay in the current snapshot until the next
// beginFrame, after which they report up. Set axes and collected scroll are kept.
void Input::releaseAll() {
  pendingKeys_.clear();
  pressedKeys_.clear();
  std::fill(std::begin(pendingMouse_), std::end(pendingMouse_), false);
  std::fill(std::begin(pressedMouse_), std::end(pressedMouse_), false);
  pendingTouches_.clear();
}

void Input::beginFrame() {
  // Must come before the current set is replaced, or no key would ever show an edge.
  prevKeys_ = keys_;
  keys_ = pendingKeys_;
  keys_.insert(pressedKeys_.begin(), pressedKeys_.end());
  pressedKeys_.clear();
  std::copy(std::begin(mouse_), std::end(mouse_), std::begin(prevMouse_));
  for (int b = 0; b < 3; ++b) {
    mouse_[b] = pendingMouse_[b] || pressedMouse_[b];
    pressedMouse_[b] = false;
  }
  prevPos_ = mousePos_;
  mousePos_ = pendingPos_;
  scroll_ = pendingScroll_;
  // Scroll adds up between frames and is handed out once: deltas of 1 and 2 give 3 in this frame
  // and 0 in the next.
  pendingScroll_ = glm::vec2(0.0f);
  touches_ = pendingTouches_;
  // A touch that ended is reported for one frame, then removed.
  std::erase_if(pendingTouches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // Runs after the copy, so this frame sees the touches as fed. If no new list comes, the next
  // frame shows them resting, without repeating the old movement.
  for (auto& t : pendingTouches_) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
}

bool Input::key(std::string_view n) const { return keys_.count(normalizeKeyName(n)) > 0; }
bool Input::keyDown(std::string_view n) const {
  std::string k = normalizeKeyName(n);
  return keys_.count(k) && !prevKeys_.count(k);
}
bool Input::keyUp(std::string_view n) const {
  std::string k = normalizeKeyName(n);
  return !keys_.count(k) && prevKeys_.count(k);
}

std::vector<std::string> Input::keysDown() const {
  std::vector<std::string> out;
  for (const std::string& k : keys_)
    if (!prevKeys_.count(k)) out.push_back(k);
  // The set has no defined order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

float Input::axis(std::string_view name) const {
  // A set axis wins over every built-in one, the mouse axes included.
  if (auto it = axes_.find(std::string(name)); it != axes_.end()) return it->second;
  auto held = [&](const char* k) { return keys_.count(k) ? 1.0f : 0.0f; };
  // "d" and "right" together give 2, clamped to 1; "d" and "a" cancel to 0.
  if (name == "Horizontal")
    return std::clamp(held("d") + held("right") - held("a") - held("left"), -1.0f, 1.0f);
  if (name == "Vertical") return std::clamp(held("w") + held("up") - held("s") - held("down"), -1.0f, 1.0f);
  if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
  // A move of 20 pixels since the previous frame gives 2.0.
  if (name == "Mouse X") return (mousePos_.x - prevPos_.x) * 0.1f;
  if (name == "Mouse Y") return (mousePos_.y - prevPos_.y) * 0.1f;
  return 0.0f;
}

}  // namespace engine
