/*
 * Drives the transform handles from a bar of buttons. The bar is wired once, on a mouse press, and
 * its clicks then act on the Tools, Selection and Undo objects shared through IRT. Handlers check
 * those pointers first and do nothing, or skip that step, while they are null. The part container
 * supplies the objects for the two buttons that build a new selection.
 */
#include "game/Assembler/AssemblerRuntimeBander.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartsEngine.h"

namespace game {

engine::Handle<Vornak::ISwitchImageTextButton> AssemblerRuntimeBander::TxtCurrentControl,
    AssemblerRuntimeBander::GirdCurrentControl;
std::array<engine::ui::SpritePtr, 8> AssemblerRuntimeBander::runtimeBtnSprites;

using engine::handles::Tool;

// The flag is tested first, so once the bar is wired this costs one comparison a frame.
void AssemblerRuntimeBander::initRTHandle() {
  if (!isInitRTHandle && engine::Input::getMouseButtonDown(0)) wire();
}

void AssemblerRuntimeBander::wire() {
  if (isInitRTHandle) return;
  // Set before the lookups, so a scene without the bar is searched once and not again on later
  // presses.
  isInitRTHandle = true;
  engine::Runtime& rt = engine::Runtime::current();
  GLRanderObject = rt.findObject("GLRenderer");
  runtimeBtnRectObject = rt.findObject("Canvas/RTBtn");
  engine::GameObject* bar = runtimeBtnRectObject.get();
  if (!bar) return;
  // The position in this array is the child index on the bar, so handlers and children must be
  // reordered together.
  const std::function<void()> handlers[] = {
      [this] { onRuntimeHandleSwitchButtonClick(); },       [this] { onRuntimeHandleUndoButtonClick(); },
      [this] { onRuntimeHandleRedoButtonClick(); },         [this] { onRuntimeHandleResetButtonClick(); },
      [this] { onRuntimeHandleUnitButtonClick(); },         [this] { onRuntimeHandleSelectAllButtonClick(); },
      [this] { onRuntimeHandleSelectInverseButtonClick(); }};
  for (int i = 0; i < 7 && i < bar->childCount(); ++i)
    if (auto* b = bar->child(i)->getComponent<engine::ui::Button>()) b->onClick.addListener(handlers[i]);
  // Child 4 is the highest one read here, so at least five children are needed; with fewer, both
  // handles stay as they were.
  if (bar->childCount() > 4) {
    TxtCurrentControl = bar->child(0)->getComponent<Vornak::ISwitchImageTextButton>();
    GirdCurrentControl = bar->child(4)->getComponent<Vornak::ISwitchImageTextButton>();
  }
  for (int i = 0; i < 8; ++i)
    runtimeBtnSprites[i] = engine::ui::Image::loadSprite("assembler/runtime/" + std::to_string(i));
}

// Steps through move, rotate, scale and back to move. None and View enter the cycle at move, and
// any other tool is left alone. The button shows the tool just chosen, not the one that comes
// next.
void AssemblerRuntimeBander::onRuntimeHandleSwitchButtonClick() {
  if (!IRT::Tools) return;
  struct Next {
    Tool tool;
    const char* key;
    int sprite;
  };
  Next next;
  switch (IRT::Tools->current) {
    case Tool::Move: next = {Tool::Rotate, "rotate", 1}; break;
    case Tool::Rotate: next = {Tool::Scale, "scale", 2}; break;
    case Tool::None:
    case Tool::Scale:
    case Tool::View: next = {Tool::Move, "move", 0}; break;
    default: return;
  }
  IRT::Tools->current = next.tool;
  if (Vornak::ISwitchImageTextButton* b = TxtCurrentControl.get())
    b->change(runtimeBtnSprites[next.sprite], next.key);
}

void AssemblerRuntimeBander::onRuntimeHandleUndoButtonClick() {
  if (IRT::Undo) IRT::Undo->undo();
}

void AssemblerRuntimeBander::onRuntimeHandleRedoButtonClick() {
  if (IRT::Undo) IRT::Undo->redo();
}

// Resets just the property that the current tool edits: with Rotate active, position and scale
// stay. Under None or View nothing changes.
void AssemblerRuntimeBander::onRuntimeHandleResetButtonClick() {
  if (!IRT::Tools || !IRT::Selection) return;
  const Tool tool = IRT::Tools->current;
  for (engine::GameObject* o : IRT::Selection->objectArray()) {
    engine::Transform* t = o->transform();
    if (tool == Tool::Move) t->setLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    if (tool == Tool::Rotate) t->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (tool == Tool::Scale) t->setLocalScale(glm::vec3(1.0f));
  }
}

// The flag on Assembler is the master copy and is flipped even without Tools. Picture 6 goes with
// snapping on, 7 with it off.
void AssemblerRuntimeBander::onRuntimeHandleUnitButtonClick() {
  Assembler::IS_UnitSnapping = !Assembler::IS_UnitSnapping;
  if (IRT::Tools) IRT::Tools->unitSnapping = Assembler::IS_UnitSnapping;
  if (Vornak::ISwitchImageTextButton* b = GirdCurrentControl.get())
    b->change(runtimeBtnSprites[Assembler::IS_UnitSnapping ? 6 : 7],
              Assembler::IS_UnitSnapping ? "grid" : "continuity");
}

// Replaces the selection with the container's parts, leaving out null entries.
void AssemblerRuntimeBander::onRuntimeHandleSelectAllButtonClick() {
  if (!IRT::Selection || !dpartsEngine) return;
  engine::handles::Selection::Objects all;
  for (engine::GameObject* o : dpartsEngine->getDpartsObjectArray())
    if (o) all.emplace_back(o);
  IRT::Selection->setObjects(std::move(all));
}

// The new list is finished before setObjects, because contains must still see the old selection.
// With parts A, B and C and only B selected, the result is A and C; with all selected it is empty.
void AssemblerRuntimeBander::onRuntimeHandleSelectInverseButtonClick() {
  if (!IRT::Selection || !dpartsEngine) return;
  engine::handles::Selection::Objects rest;
  for (engine::GameObject* o : dpartsEngine->getDpartsObjectArray())
    if (o && !IRT::Selection->contains(o)) rest.emplace_back(o);
  IRT::Selection->setObjects(std::move(rest));
}

}  // namespace game
