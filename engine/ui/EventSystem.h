// EventSystem: routes the mouse and each touch to the topmost raycast target under it — enter,
// exit, down, up, click, begin-drag, drag, end-drag, scroll — and keeps the selected object and
// the text typed for it. It runs right after input each frame, before the update callbacks.
//
// Per pointer, frame by frame:
//   press    enter/exit for the hit, down to the nearest down (or click) handler, selection moves
//            there, initialize-potential-drag to the nearest drag handler
//   move     enter/exit; past the drag threshold begin-drag then drag each frame it moves. A drag
//            on another object than the pressed one sends the pressed one up and cancels its click
//   release  up to the pressed object, click when the pointer is still over it, end-drag; a touch
//            then exits what it hovered
// While any touch is down, touches drive the UI and the mouse is ignored (on desktop the mouse
// also shows up as the first touch).
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class UiSystem;
class Graphic;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  // The current runtime's event system, or null when it has no UI.
  static EventSystem* current();
  // True when the pointer (the mouse by default, else a touch's finger id) is over a raycast
  // target of any canvas at this frame's position, also while touches drive the events. False
  // when there is no UI.
  static bool isPointerOverUi(int pointerId = PointerEventData::kMouse);
  bool isPointerOverGameObject(int pointerId = PointerEventData::kMouse) const;

  // The topmost raycast target at a screen point, or null.
  Graphic* raycast(glm::vec2 screen) const;

  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object);

  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
  const PointerEventData* pointer(int pointerId) const;

  // --- text typed this frame (the platform layer feeds these from the OS text input) ---
  void addTextInput(std::string_view utf8) { pendingText_ += utf8; }
  // The IME's uncommitted text and its cursor (code points); empty when composition ends.
  void setComposition(std::string_view utf8, int cursor);
  std::string takeTextInput();
  const std::string& composition() const { return composition_; }
  int compositionCursor() const { return compositionCursor_; }
  // Told when a text field wants the OS text input (and the IME) on or off; `area` is the field's
  // screen rectangle, for placing the candidate window.
  using TextInputHook = std::function<void(bool on, Rect area)>;
  void setTextInputHook(TextInputHook hook) { textInputHook_ = std::move(hook); }
  void requestTextInput(bool on, Rect area);
  bool textInputRequested() const { return textInputOn_; }

  // One frame of pointer routing (called by the UiSystem).
  void process(const Input& input, float now);

 private:
  void processPointer(PointerEventData& p, glm::vec2 position, bool pressedNow, bool releasedNow, float now);
  // Position, delta and what is under the pointer, this frame.
  void locate(PointerEventData& p, glm::vec2 position);
  void press(PointerEventData& p, float now);
  void release(PointerEventData& p);
  void drag(PointerEventData& p);
  void enterExit(PointerEventData& p, GameObject* target);
  void exitAll(PointerEventData& p);

  UiSystem& ui_;
  std::map<int, PointerEventData> pointers_;
  Handle<GameObject> selected_;
  float dragThreshold_ = 10.0f;
  std::string pendingText_;
  std::string composition_;
  int compositionCursor_ = 0;
  TextInputHook textInputHook_;
  bool textInputOn_ = false;
};

}  // namespace engine::ui
