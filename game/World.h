// Root component of the three main scenes; the process-wide scene values it inherits are in
// WorldValues.h.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/WorldValues.h"

namespace game {

class ACManager;
class BlocksManager;
class DpartMaterialsManager;
class DpartsManager;

class World : public engine::Component, public WorldValues {
 public:
  // Game mode of this scene, set in the scene data: GameMode_Builder, _Freedom or _Assembler.
  int gameMode = 0;

  static engine::Handle<engine::GameObject> dpartParentObject;  // "3D DParts Map"
  static engine::Handle<World> instance;

  // Managers this scene root takes or makes at creation. The scene's block grid is its
  // controller's: the sea run's (Pooler) or the builder's.
  std::unique_ptr<ACManager> achManager;
  BlocksManager* blocksManager = nullptr;
  DpartsManager* dpartsManager = nullptr;
  std::unique_ptr<DpartMaterialsManager> dpartColorManager;

  World();
  ~World() override;
  void awake() override;
  void onApplicationQuit() override;
};

}  // namespace game
