// Root component of the three main scenes and the process-wide scene state every scene reads.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Utils/IPoint.h"

namespace game {

class BlocksEngine;
class BlocksManager;
class DpartMaterialsManager;
class DpartsManager;

class World : public engine::Component {
 public:
  // Game mode of this scene, set in the scene data: GameMode_Builder, _Freedom or _Assembler.
  int gameMode = 0;

  static IPoint mapSize;             // cells of every block map
  static std::string mapName;        // 2D design last opened or saved
  static std::string dpartName;      // 3D assembly last opened or saved
  static std::string nextSceneName;  // for the loading scene; empty for none
  static int GameMode;
  static int GameMode_Builder;
  static int GameMode_Freedom;
  static int GameMode_Assembler;
  static int activeCamera;  // sea-scene view layout 0-3; "main view is 3D" is activeCamera > 1
  // Pause flag of the sea scene's overlays; the worker thread reads it too.
  static std::atomic<bool> stopUpdata;
  static engine::Handle<engine::GameObject> dpartParentObject;  // "3D DParts Map"
  static engine::Handle<World> instance;

  // Managers this scene root takes or makes at creation. The achievement registry joins here
  // once it is built.
  BlocksManager* blocksManager = nullptr;
  DpartsManager* dpartsManager = nullptr;
  std::unique_ptr<DpartMaterialsManager> dpartColorManager;
  std::unique_ptr<BlocksEngine> blocksEngine;  // over "2D Builder Map"

  // Tool mode of the running editor: the sea scene or the builder; nothing in the assembler.
  static void changeMode(int mode);
  // Receivers of changeMode, installed by the sea scene and the builder while they run.
  static std::function<void(int)> poolerChangeMode;
  static std::function<void(int)> builderChangeMode;

  World();
  ~World() override;
  void awake() override;
  void onApplicationQuit() override;
};

}  // namespace game
