/*
 * Groups editor changes into steps and plays them back in either direction. Records collect in an
 * open step while the nesting depth is above zero; closing the outermost level fills in the final
 * poses, pushes the step on the undo stack and empties the redo stack. Undo and redo move a step
 * from one stack to the other and play it straight on the objects and the shared selection, so
 * playback itself records nothing.
 */
#include "engine/handles/UndoStack.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::handles {

void UndoStack::beginRecord() { ++depth_; }

void UndoStack::endRecord() {
  // An end without a begin is ignored, so the depth can't go negative.
  if (depth_ == 0) return;
  if (--depth_ > 0) return;
  // The end pose is read only now, after the whole change, so a drag of many small moves needs one
  // record per object.
  for (Record& r : open_)
    if (r.kind == Kind::Moved)
      if (GameObject* o = r.object.get()) r.after = poseOf(*o);
  if (!open_.empty()) {
    undo_.push_back(std::move(open_));
    redo_.clear();
  }
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
  // step.
  open_.clear();
}

void UndoStack::add(Record record) {
  if (!enabled) return;
  // Outside a begin/end pair the record becomes a step of its own.
  const bool own = depth_ == 0;
  if (own) beginRecord();
  open_.push_back(std::move(record));
  if (own) endRecord();
}

void UndoStack::registerCreatedObjects(std::span<GameObject* const> objects) {
  beginRecord();
  for (GameObject* o : objects)
    if (o) add(Record(Kind::Created, o));
  endRecord();
}

void UndoStack::destroyObjects(std::span<GameObject* const> objects) {
  beginRecord();
  for (GameObject* o : objects) {
    // An object that is already off is left out, since undo would otherwise switch it on. This
    // also keeps an object listed twice to one record.
    if (!o || !o->activeSelf()) continue;
    o->setActive(false);
    add(Record(Kind::Removed, o));
  }
  endRecord();
}

// Call this before the change and inside an open step. With no step open, add closes one at once,
// and the end pose equals the start pose.
void UndoStack::recordTransform(GameObject* object) {
  if (!object) return;
  // A second mark of the same object in one step keeps the first state.
  for (const Record& r : open_)
    if (r.kind == Kind::Moved && r.object.get() == object) return;
  Record r(Kind::Moved, object);
  r.before = r.after = poseOf(*object);
  add(std::move(r));
}

void UndoStack::select(Selection::Objects objects, GameObject* active) {
  Record r(Kind::Selected);
  r.selectedBefore = selection_.objects();
  r.activeBefore = selection_.activeObject();
  if (active && std::none_of(objects.begin(), objects.end(), [active](auto& o) { return o.get() == active; }))
    objects.insert(objects.begin(), Handle<GameObject>(active));
  if (active && objects.size() == 1)
    selection_.setActiveObject(active);
  else
    selection_.setObjects(std::move(objects));
  // Read back from the selection instead of copied from the arguments, so redo restores what the
  // selection really held afterwards.
  r.selectedAfter = selection_.objects();
  r.activeAfter = selection_.activeObject();
  add(std::move(r));
}

bool UndoStack::play(Step& step, bool backwards) {
  bool any = false;
  auto one = [&](Record& r) {
    switch (r.kind) {
      case Kind::Created:
      case Kind::Removed:
        if (GameObject* o = r.object.get()) {
          // Undo gives Created true != true, so off, and Removed false != true, so on; redo gives
          // the opposite.
          o->setActive((r.kind == Kind::Created) != backwards);
          any = true;
        }
        break;
      case Kind::Moved:
        if (GameObject* o = r.object.get()) {
          apply(*o, backwards ? r.before : r.after);
          any = true;
        }
        break;
      case Kind::Selected: {
        Selection::Objects list = backwards ? r.selectedBefore : r.selectedAfter;
        GameObject* active = (backwards ? r.activeBefore : r.activeAfter).get();
        selection_.setObjects(std::move(list));
        if (active && selection_.objects().size() == 1) selection_.setActiveObject(active);
        break;
      }
    }
  };
  // Undo runs last to first: for an object created and then removed in one step, it goes on, then
  // off, and ends off as before the step.
  if (backwards)
    std::for_each(step.rbegin(), step.rend(), one);
  else
    std::for_each(step.begin(), step.end(), one);
  // Selection records don't set the flag, so a step made only of them counts as played through the
  // second test.
  return any ||
         std::all_of(step.begin(), step.end(), [](const Record& r) { return r.kind == Kind::Selected; });
}

bool UndoStack::undo() {
  while (!undo_.empty()) {
    Step step = std::move(undo_.back());
    undo_.pop_back();
    if (!play(step, true)) continue;  // every object of it is gone: dropped
    redo_.push_back(std::move(step));
    return true;
  }
  return false;
}

bool UndoStack::redo() {
  while (!redo_.empty()) {
    Step step = std::move(redo_.back());
    redo_.pop_back();
    if (!play(step, false)) continue;
    undo_.push_back(std::move(step));
    return true;
  }
  return false;
}

void UndoStack::clear() {
  // The depth is left alone, so a step open at this moment still pairs with its end.
  undo_.clear();
  redo_.clear();
  open_.clear();
}

void UndoStack::forget(const GameObject* object) {
  // A null pointer would match every record whose handle gives null.
  if (!object) return;
  auto drop = [object](Step& step) {
    std::erase_if(step,
                  [object](const Record& r) { return r.kind != Kind::Selected && r.object.get() == object; });
    for (Record& r : step)
      if (r.kind == Kind::Selected) {
        std::erase_if(r.selectedBefore, [object](auto& o) { return o.get() == object; });
        std::erase_if(r.selectedAfter, [object](auto& o) { return o.get() == object; });
        if (r.activeBefore.get() == object) r.activeBefore = {};
        if (r.activeAfter.get() == object) r.activeAfter = {};
      }
    // A step of nothing but selections of no object has nothing left to take back.
    const bool empty = std::all_of(step.begin(), step.end(), [](const Record& r) {
      return r.kind == Kind::Selected && r.selectedBefore.empty() && r.selectedAfter.empty();
    });
    return empty;
  };
  // The result is not needed here, as endRecord doesn't keep an empty step.
  drop(open_);
  for (std::vector<Step>* stack : {&undo_, &redo_}) std::erase_if(*stack, drop);
}

// The values are local, so playback restores the object's place relative to its parent, wherever
// the parent is by then.
UndoStack::Pose UndoStack::poseOf(const GameObject& object) {
  const Transform* t = object.transform();
  return {t->localPosition(), t->localRotation(), t->localScale()};
}

void UndoStack::apply(GameObject& object, const Pose& pose) {
  Transform* t = object.transform();
  t->setLocalPosition(pose.position);
  t->setLocalRotation(pose.rotation);
  t->setLocalScale(pose.scale);
}

}  // namespace engine::handles
