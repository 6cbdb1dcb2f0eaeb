/*
 * Builds one runtime editor for the assembler, publishes its selection, undo stack and tools
 * through static pointers, and wires the handles and the picking to the camera. The static steps
 * work through those pointers and do nothing while they are null, whereas the DpartSelection
 * methods use the instance's own editor. Selection changes come back through the subscription made
 * in the constructor, which updates the part outlines and then notifies listeners.
 */
#include "game/Assembler/IRT.h"

#include "engine/core/Runtime.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartTypes.h"

namespace game {

engine::handles::RuntimeEditor* IRT::RTEditor = nullptr;
engine::handles::Selection* IRT::Selection = nullptr;
engine::handles::UndoStack* IRT::Undo = nullptr;
engine::handles::Tools* IRT::Tools = nullptr;

namespace {
// Looks before it creates, so an object already in the scene under that name is reused and gets
// the component added to it.
engine::GameObject* sceneObject(const char* name) {
  engine::GameObject* o = engine::Runtime::current().findObject(name);
  return o ? o : engine::GameObject::create(name);
}

// The part whose model root the object is, or null.
Dpart* partOf(engine::GameObject* object) {
  DpartParent* parent = object ? object->getComponent<DpartParent>() : nullptr;
  return parent ? parent->getDpart() : nullptr;
}
}  // namespace

IRT::IRT(engine::Camera* camera) : editor_(std::make_unique<engine::handles::RuntimeEditor>()) {
  RTEditor = editor_.get();
  Selection = &editor_->selection;
  Undo = &editor_->undo;
  Tools = &editor_->tools;
  Tools->current = engine::handles::Tool::Move;

  handles_ = sceneObject("GLRenderer")->addComponent<engine::handles::TransformHandles>();
  handles_->camera = camera;
  scene_ = sceneObject("Scene Component")->addComponent<engine::handles::SceneInteraction>();
  scene_->camera = camera;
  scene_->handles = handles_;
  scene_->layerMask = 1u << DPART_LAYER;  // parts only: the work plane has no collider either

  // The selection lives and dies with this bridge. Selected parts wear their outline.
  Selection->subscribe([this](const engine::handles::Selection::Objects& unselected) {
    // Outlines go off before they go on, so a part found in both lists ends up outlined.
    for (const engine::Handle<engine::GameObject>& o : unselected)
      if (Dpart* part = partOf(o.get())) part->setOutline(false);
    for (engine::GameObject* o : editor_->selection.objectArray())
      if (Dpart* part = partOf(o)) part->setOutline(true);
    notifyChanged();
  });
  DpartSelection::setCurrent(this);
}

// The body runs before editor_ is freed, so the static pointers do not outlast it. Both tests
// compare with this instance: if a newer bridge has taken over, its pointers and its place as
// current selection stay.
IRT::~IRT() {
  if (DpartSelection::current() == this) DpartSelection::setCurrent(nullptr);
  if (RTEditor == editor_.get()) RTEditor = nullptr, Selection = nullptr, Undo = nullptr, Tools = nullptr;
}

bool IRT::hasActiveObject() const { return editor_->selection.activeObject() != nullptr; }

std::vector<engine::Handle<engine::GameObject>> IRT::objects() const { return editor_->selection.objects(); }

void IRT::setObjects(std::vector<engine::Handle<engine::GameObject>> objects) {
  editor_->selection.setObjects(std::move(objects));
}

void IRT::createUndoGameObject(engine::GameObject* object) {
  if (!Undo || !object) return;
  Undo->beginRecord();
  engine::GameObject* one[] = {object};
  Undo->registerCreatedObjects(one);
  Undo->select({}, object);
  Undo->endRecord();
}

// Null entries are left out of the selection list; with select set, an empty span leaves nothing
// selected.
void IRT::createUndoGameObjects(std::span<engine::GameObject* const> objects, bool select) {
  if (!Undo) return;
  Undo->beginRecord();
  Undo->registerCreatedObjects(objects);
  if (select) {
    engine::handles::Selection::Objects list;
    for (engine::GameObject* o : objects)
      if (o) list.emplace_back(o);
    Undo->select(std::move(list), nullptr);
  }
  Undo->endRecord();
}

void IRT::deleteGameObjects(std::span<engine::GameObject* const> objects) {
  if (!Undo || objects.empty()) return;
  // Partners are collected before anything is destroyed, while the parts can still be asked for
  // them.
  std::vector<engine::GameObject*> partners;
  for (engine::GameObject* o : objects)
    if (Dpart* part = partOf(o))
      if (Dpart* partner = part->getMirrorDpart())
        if (engine::GameObject* p = partner->getDpartObject()) partners.push_back(p);
  Undo->beginRecord();
  // Deselecting inside the record makes it part of the same undo step as the removals.
  if (Selection) Undo->select({}, nullptr);
  Undo->destroyObjects(partners);
  Undo->destroyObjects(objects);
  Undo->endRecord();
}

void IRT::forgetAll() {
  if (Undo) Undo->clear();
  if (Selection) Selection->clear();
}

}  // namespace game
