/*
 * Turns a left click into a selection change. update() decides at the press whether a click may
 * begin and at the release whether it still counts, then pickAt() casts the ray and sends the
 * change through the undo stack instead of writing to the selection itself.
 */
#include "engine/handles/SceneInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/handles/RuntimeEditor.h"
#include "engine/handles/TransformHandles.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"

namespace engine::handles {

void SceneInteraction::update() {
  const glm::vec2 pointer = Input::mousePosition();
  if (Input::getMouseButtonDown(0)) {
    const TransformHandles* h = handles.get();
    // Handles are tested at the press because a handle drag may end anywhere; its release must not
    // pick what lies beneath.
    pressed_ = !ui::EventSystem::isPointerOverUi() && !(h && (h->isDragging() || h->axisAt(pointer) >= 0));
    pressAt_ = pointer;
  }
  if (Input::getMouseButtonUp(0) && pressed_) {
    pressed_ = false;
    if (glm::length(pointer - pressAt_) <= clickPixels && !ui::EventSystem::isPointerOverUi())
      pickAt(pointer);
  }
}

void SceneInteraction::pickAt(glm::vec2 screen) {
  RuntimeEditor* editor = RuntimeEditor::get();
  const Camera* cam = camera.get();
  PhysicsWorld* world = PhysicsWorld::current();
  if (!editor || !cam || !world) return;
  const Ray ray = cam->screenPointToRay(screen);
  RaycastHit hit;
  GameObject* picked = nullptr;
  // Trigger colliders are ignored, so they neither get picked nor block objects behind them.
  if (world->raycast(ray.origin, ray.direction, &hit, kInfinity, layerMask, QueryTriggers::Ignore))
    if (Collider* c = hit.collider.get()) picked = c->gameObject();
  Selection& selection = editor->selection;
  if (!picked) {
    // The check avoids an undo step that would change nothing.
    if (!selection.empty()) editor->undo.select({}, nullptr);
    return;
  }
  if (Selection::multiSelect && !selection.empty()) {
    // Works on a copy, leaving the current selection untouched until undo applies the new list.
    Selection::Objects list = selection.objects();
    if (selection.contains(picked))
      std::erase_if(list, [picked](const Handle<GameObject>& o) { return o.get() == picked; });
    else
      list.insert(list.begin(), Handle<GameObject>(picked));
    editor->undo.select(std::move(list), nullptr);
    return;
  }
  editor->undo.select({}, picked);
}

}  // namespace engine::handles
