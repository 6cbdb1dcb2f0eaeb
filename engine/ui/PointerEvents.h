// Pointer event data and the handler interfaces a UI component implements to receive events.
// The EventSystem sends each event to the nearest object, from the hit graphic up through its
// parents, that has an enabled component with the handler, and calls every such component there.
#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::ui {

struct PointerEventData {
  static constexpr int kMouse = -1;
  int pointerId = kMouse;  // the mouse, or a touch's finger id
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 scrollDelta{0.0f};
  Handle<GameObject> hit;           // topmost raycast target under the pointer this frame
  Handle<GameObject> pointerEnter;  // the object the pointer is over (enter sent)
  Handle<GameObject> pointerPress;  // receives up and click
  Handle<GameObject> pointerDrag;   // receives the drag events
  std::vector<Handle<GameObject>> hovered;
  bool pressed = false;  // button or finger held
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a drag target may clear it on initialize-potential-drag
  int clickCount = 0;
  float clickTime = -1.0f;
  Handle<GameObject> lastPress;  // for counting double clicks
  bool seen = false;             // position valid (no jump on the first frame)
};

struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& e) = 0;
};
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};
// Sent to the drag target on press, before any drag (a scroll view stops its inertia).
struct InitializePotentialDragHandler {
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEventData& e) = 0;
};
struct SelectHandler {
  virtual ~SelectHandler() = default;
  virtual void onSelect() = 0;
  virtual void onDeselect() = 0;
};
// Called every frame on the selected object (an input field reads keys and text here).
struct UpdateSelectedHandler {
  virtual ~UpdateSelectedHandler() = default;
  virtual void onUpdateSelected() = 0;
};

}  // namespace engine::ui
