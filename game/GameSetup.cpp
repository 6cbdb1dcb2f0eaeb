// Registers the game with the engine and runs what the main menu will run once it exists.
#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "engine/EngineComponentTypes.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/UiComponentTypes.h"
#include "game/Achievement/AchievementComponentTypes.h"
#include "game/Assembler/AssemblerComponentTypes.h"
#include "game/Assembler/ObjImport/ObjImportTypes.h"
#include "game/Builder/BuilderComponentTypes.h"
#include "game/Crafts/CraftsComponentTypes.h"
#include "game/Dparts/DpartComponentTypes.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Menu/MenuComponentTypes.h"
#include "game/ModManager/ModComponentTypes.h"
#include "game/ModManager/ModLoader.h"
#include "game/Pooler/PoolerComponentTypes.h"
#include "game/Research/ResearchComponentTypes.h"
#include "game/SceneRoads.h"
#include "game/ShipDownload/ShipDownloadComponentTypes.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/ExceptionHandler.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"
#include "game/Utils/UiWidgetTypes.h"
#include "game/Utils/taptap/AccountComponentTypes.h"
#include "game/World.h"

namespace game {

void registerGame(engine::Runtime&) {
  // Document readers for the UI's "rect" member and widgets, before any scene loads.
  engine::ui::registerUiComponents();
  engine::registerEngineComponents();
  engine::ComponentTypes::add<World>(
      "World", std::function<void(World&, engine::FieldReader&)>(
                   [](World& w, engine::FieldReader& r) { r.read("gameMode", w.gameMode); }));
  registerDpartComponentTypes();
  registerUiWidgetTypes();
  registerPoolerComponentTypes();
  registerBuilderComponentTypes();
  registerObjImport();
  registerAssemblerComponentTypes();
  registerMenuComponentTypes();
  registerCraftsComponentTypes();
  registerResearchComponentTypes();
  registerAchievementComponentTypes();
  registerModComponentTypes();
  registerAccountComponentTypes();
  registerShipDownloadComponentTypes();
  engine::ComponentTypes::add<ThreadLooper>("ThreadLooper");
  installSceneRoads();
}

void startGame(engine::Runtime&) {
  // Saves interrupted by a crash leave their temporaries; the files themselves are whole.
  engine::platform::removeStaleTemporaries(engine::platform::persistentDataPath());
  GamePath::init();
  ExceptionHandler::install();
  GameSetting::init();
  ILang::loadLangData();
  // Lives in the persistent scene from here on: hands work to the main thread, hosts requests.
  ThreadLooper::create();
  // Before the first scene takes the block registry, so the mods' types are in it.
  ModLoader::create();
}

}  // namespace game
