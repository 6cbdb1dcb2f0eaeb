// IRT: the one bridge from the assembler to the transform-handle toolkit. It makes the editor
// service (selection, history, tools), the handles on "GLRenderer" and the picking on "Scene
// Component", hands the part hooks their selection (DpartSelection), and offers the undoable
// steps the assembler takes: created parts and removals with their mirror partners.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/handles/RuntimeEditor.h"
#include "engine/handles/SceneInteraction.h"
#include "engine/handles/TransformHandles.h"
#include "engine/render/Camera.h"
#include "game/Dparts/AssemblerBridge.h"

namespace game {

class Assembler;

class IRT : public DpartSelection {
 public:
  // Null outside the assembler.
  static engine::handles::RuntimeEditor* RTEditor;
  static engine::handles::Selection* Selection;
  static engine::handles::UndoStack* Undo;
  static engine::handles::Tools* Tools;

  // The handles and the picking look through the camera; their objects are found in the scene
  // ("GLRenderer", "Scene Component") or made.
  explicit IRT(engine::Camera* camera);
  ~IRT() override;

  engine::handles::TransformHandles* handles() const { return handles_.get(); }
  engine::handles::SceneInteraction* sceneComponent() const { return scene_.get(); }

  // One step: the object registered as created and made the active object.
  static void createUndoGameObject(engine::GameObject* object);
  // One step: every object registered as created; with select the selection becomes the list.
  static void createUndoGameObjects(std::span<engine::GameObject* const> objects, bool select);
  // One step: the mirror partners of the objects' parts removed, then the objects (undoably).
  static void deleteGameObjects(std::span<engine::GameObject* const> objects);
  // The scene's parts are about to go: the selection and every step let go of them.
  static void forgetAll();

  // ---- DpartSelection ----
  bool hasActiveObject() const override;
  std::vector<engine::Handle<engine::GameObject>> objects() const override;
  void setObjects(std::vector<engine::Handle<engine::GameObject>> objects) override;

 private:
  std::unique_ptr<engine::handles::RuntimeEditor> editor_;
  engine::Handle<engine::handles::TransformHandles> handles_;
  engine::Handle<engine::handles::SceneInteraction> scene_;
};

}  // namespace game
