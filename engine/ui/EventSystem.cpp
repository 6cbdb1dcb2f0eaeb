/*
 * Turns each frame's input into events on the handler components of UI objects. process runs every
 * touch, or else the mouse, through processPointer: locate finds the object under the pointer,
 * then enterExit, press, drag and release compare it with what that pointer did before. The state
 * between frames lives in pointers_, one entry per finger and one for the mouse, and in selected_,
 * which all pointers share. Events are sent by execute, usually to the nearest object up the tree
 * that handles them. Objects are kept as handles, since handlers may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

template <class H>
bool hasHandler(const GameObject* go) {
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The nearest object, from `go` up through its parents, with an enabled handler of kind H.
template <class H>
GameObject* handlerTarget(GameObject* go) {
  for (; go; go = go->parent())
    if (hasHandler<H>(go)) return go;
  return nullptr;
}

// Calls fn on every enabled H of `go`. Handlers may add, remove or destroy components meanwhile.
template <class H, class Fn>
GameObject* execute(GameObject* go, Fn&& fn) {
  if (!go) return nullptr;
  // Handles are gathered first because a handler may change the component list being walked.
  std::vector<Handle<Component>> targets;
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.get();
    // Checked again, as an earlier handler may have destroyed or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    // An exception is logged and the remaining handlers still run.
    try {
      fn(*dynamic_cast<H*>(c));
    } catch (const std::exception& ex) {
      Log::error(std::string("UI event handler on '") + go->name() + "' threw: " + ex.what());
    } catch (...) {
      Log::error("UI event handler on '" + go->name() + "' threw");
    }
  }
  // Returns go if it had a handler at the start, even one that was skipped or threw; press relies
  // on this to learn its target.
  return targets.empty() ? nullptr : go;
}

// Topmost raycast target in the subtree: later children draw over earlier ones and over their
// parent, so they are tried first. A mask hides whatever of its subtree lies outside it.
Graphic* raycastTree(GameObject& go, glm::vec2 screen) {
  // An inactive object hides its whole subtree from the pointer.
  if (!go.activeInHierarchy()) return nullptr;
  // Outside the mask the children are not tried at all, nor the masked object's own graphics.
  if (Mask* m = go.getComponent<Mask>(); m && m->isActiveAndEnabled() && !m->clipRect().contains(screen))
    return nullptr;
  for (int i = go.childCount() - 1; i >= 0; --i)
    if (Graphic* g = raycastTree(*go.child(i), screen)) return g;
  // On one object, the graphic added last is tried first.
  auto graphics = go.getComponents<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && (*it)->raycastTarget() && (*it)->hitTest(screen)) return *it;
  return nullptr;
}

}  // namespace

// Null when there is no runtime or it has no UI system.
EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::currentOrNull();
  UiSystem* ui = rt ? UiSystem::find(*rt) : nullptr;
  return ui ? &ui->events() : nullptr;
}

bool EventSystem::isPointerOverUi(int pointerId) {
  EventSystem* es = current();
  return es && es->isPointerOverGameObject(pointerId);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // hit is a handle, so this turns false if the object was destroyed after the last process call.
  return it != pointers_.end() && it->second.hit;
}

// Points into pointers_: a touch's entry is erased by process once the finger is gone, so don't
// keep the result across frames.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

Graphic* EventSystem::raycast(glm::vec2 screen) const {
  // Walked from the back, as the canvas drawn last is on top.
  auto canvases = ui_.canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* g = raycastTree(*(*it)->gameObject(), screen)) return g;
  return nullptr;
}

void EventSystem::setSelected(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // Assigned before the handlers run, so onDeselect already sees the new selection. If onDeselect
  // selects something else, the check below skips onSelect for this object.
  selected_ = object;
  execute<SelectHandler>(old, [](SelectHandler& h) { h.onDeselect(); });
  if (selected_.get() == object) execute<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
}

void EventSystem::setComposition(std::string_view utf8, int cursor) {
  composition_ = std::string(utf8);
  compositionCursor_ = cursor;
}

// Empties the buffer as it hands the text over, so only the first taker gets it.
std::string EventSystem::takeTextInput() { return std::exchange(pendingText_, std::string()); }

void EventSystem::requestTextInput(bool on, Rect area) {
  textInputOn_ = on;
  // Turning text input off also drops a half-finished composition.
  if (!on) composition_.clear();
  if (textInputHook_) textInputHook_(on, area);
}

void EventSystem::process(const Input& input, float now) {
  const auto& touches = input.touches();
  std::set<int> live;
  for (const Touch& t : touches) {
    if (t.fingerId == PointerEventData::kMouse) continue;  // reserved for the mouse
    PointerEventData& p = pointers_[t.fingerId];
    p.pointerId = t.fingerId;
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A finger first seen after its Began phase still counts as a press; one that is just ending
    // does not.
    bool began = t.phase == TouchPhase::Began || (!p.pressed && !ended);
    processPointer(p, t.position, began, ended, now);
    if (!ended) live.insert(t.fingerId);
  }
  // Fingers that ended, or vanished without an end, let go of what they held.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first != PointerEventData::kMouse && !live.count(it->first)) {
      // Reached for a finger that vanished; one that ended normally was released in
      // processPointer.
      if (it->second.pressed) release(it->second);
      exitAll(it->second);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
  PointerEventData& m = pointers_[PointerEventData::kMouse];
  if (!touches.empty()) {
    // The touches send the events (on the desktop the left button is touch 0), but what is under
    // the mouse is still this frame's: a press that moved onto a button in the same frame is
    // over the UI.
    locate(m, input.mousePos());
  } else {
    processPointer(m, input.mousePos(), input.mouseDown(0), input.mouseUp(0), now);
    if (input.scroll() != glm::vec2(0.0f)) {
      // Set only for the length of the call, so later events on this pointer don't see an old
      // scroll.
      m.scrollDelta = input.scroll();
      execute<ScrollHandler>(handlerTarget<ScrollHandler>(m.hit.get()),
                             [&](ScrollHandler& h) { h.onScroll(m); });
      m.scrollDelta = glm::vec2(0.0f);
    }
  }

  // Runs after the pointers, so an object selected by a press this frame gets its update this
  // frame and can take the pending text before it is dropped below. A selected object that became
  // inactive is deselected instead.
  if (GameObject* s = selected_.get()) {
    if (!s->activeInHierarchy())
      setSelected(nullptr);
    else
      execute<UpdateSelectedHandler>(s, [](UpdateSelectedHandler& h) { h.onUpdateSelected(); });
  }
  pendingText_.clear();  // typed with nothing focused: dropped
}

void EventSystem::processPointer(PointerEventData& p, glm::vec2 position, bool pressedNow, bool releasedNow,
                                 float now) {
  // The order matters: the other steps use the hit and delta found here. A press and release in
  // one frame both run, so a quick click isn't lost. The frame of the release sends no drag.
  locate(p, position);
  enterExit(p, p.hit.get());
  if (pressedNow && !p.pressed) press(p, now);
  if (p.pressed && !releasedNow) drag(p);
  if (releasedNow && p.pressed) release(p);
}

void EventSystem::locate(PointerEventData& p, glm::vec2 position) {
  // The first sighting has no earlier position; without the check a pointer first seen at (500,
  // 300) would seem to have moved that far.
  p.delta = p.seen ? position - p.position : glm::vec2(0.0f);
  p.position = position;
  p.seen = true;
  Graphic* g = raycast(position);
  p.hit = g ? g->gameObject() : nullptr;
}

void EventSystem::press(PointerEventData& p, float now) {
  p.pressed = true;
  p.eligibleForClick = true;
  p.dragging = false;
  // Reset on each press, before onInitializePotentialDrag below gets its chance to turn it off, as
  // ColorWheel does.
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  GameObject* hit = p.hit.get();

  GameObject* selectTarget = handlerTarget<SelectHandler>(hit);
  // A press where nothing can be selected passes null, which clears the selection.
  if (selectTarget != selected_.get()) setSelected(selectTarget);

  GameObject* pressTarget = execute<PointerDownHandler>(handlerTarget<PointerDownHandler>(hit),
                                                        [&](PointerDownHandler& h) { h.onPointerDown(p); });
  // With no pointer-down handler up the tree, the nearest click handler becomes the pressed
  // object, so release can still match it.
  if (!pressTarget) pressTarget = handlerTarget<PointerClickHandler>(hit);
  // Measured from the previous press, so a run goes on counting: presses at 1.0, 1.2 and 1.4
  // seconds on one object count 1, 2, 3.
  if (pressTarget && pressTarget == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds)
    ++p.clickCount;
  else
    p.clickCount = 1;
  p.clickTime = now;
  p.lastPress = pressTarget;
  p.pointerPress = pressTarget;

  // Looked up apart from the pressed object, so the two may differ: a button inside a scrolling
  // list is pressed while the list is dragged.
  p.pointerDrag = handlerTarget<DragHandler>(hit);
  execute<InitializePotentialDragHandler>(
      p.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(p); });
}

void EventSystem::release(PointerEventData& p) {
  GameObject* pressed = p.pointerPress.get();
  execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(p); });
  GameObject* clickTarget = handlerTarget<PointerClickHandler>(p.hit.get());
  // A click needs the press and the release to resolve to the same object; sliding off a button
  // before letting go cancels it.
  if (pressed && pressed == clickTarget && p.eligibleForClick)
    execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(p); });
  if (p.dragging) execute<EndDragHandler>(p.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(p); });
  // Cleared after the events, so the handlers above still see the state of the press.
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.pointerPress.reset();
  p.pointerDrag.reset();
}

void EventSystem::drag(PointerEventData& p) {
  GameObject* target = p.pointerDrag.get();
  if (!target || p.delta == glm::vec2(0.0f)) return;
  // Measured from the press, not from the last frame: with a threshold of 10, moves of 4 pixels
  // along a line start the drag on the third, at 12. The same call then goes on to send onDrag.
  if (!p.dragging && (!p.useDragThreshold || glm::length(p.position - p.pressPosition) >= dragThreshold_)) {
    execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(p); });
    p.dragging = true;
  }
  if (!p.dragging) return;
  // Once another object takes over the drag, the pressed one gets its up event now and loses its
  // click, so scrolling a list by one of its buttons does not fire the button.
  if (GameObject* pressed = p.pointerPress.get(); pressed && pressed != target) {
    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress.reset();
  }
  execute<DragHandler>(target, [&](DragHandler& h) { h.onDrag(p); });
}

void EventSystem::exitAll(PointerEventData& p) {
  for (auto& h : p.hovered)
    execute<PointerExitHandler>(h.get(), [&](PointerExitHandler& x) { x.onPointerExit(p); });
  p.hovered.clear();
  p.pointerEnter.reset();
}

// Exit goes to the objects left (the old target up to the common ancestor), enter to those
// entered, as the pointer moves between nested rects.
void EventSystem::enterExit(PointerEventData& p, GameObject* target) {
  // Destroyed objects can get no exit event and are dropped.
  std::erase_if(p.hovered, [](const Handle<GameObject>& h) { return !h; });
  GameObject* old = p.pointerEnter.get();
  // Both may be null while hovered still has entries: the entered object was destroyed but its
  // parents live on. They then still need their exit.
  if (old == target && (old || p.hovered.empty())) return;
  if (!target || !old) {
    exitAll(p);
    if (!target) return;
  }
  // From button A to button B in one panel, the panel is the common ancestor: A gets exit, B gets
  // enter, and the panel hears nothing.
  GameObject* common = nullptr;
  for (GameObject* o = old; o && !common; o = o->parent())
    if (target->isChildOf(o)) common = o;
  for (GameObject* o = old; o && o != common; o = o->parent()) {
    execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.onPointerExit(p); });
    std::erase_if(p.hovered, [&](const Handle<GameObject>& h) { return h.get() == o; });
  }
  p.pointerEnter = target;
  // The chain is collected before any handler runs, so a handler that moves objects in the tree
  // doesn't change who is told. Inner objects are told first.
  std::vector<GameObject*> entered;
  for (GameObject* o = target; o && o != common; o = o->parent()) entered.push_back(o);
  for (GameObject* o : entered) {
    execute<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.onPointerEnter(p); });
    p.hovered.emplace_back(o);
  }
}

}  // namespace engine::ui
