#include "GameScenes.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"

namespace snapshot {
namespace {

// Lets the sea run a few ticks (the ring floods, the ship settles) before the menu pauses it.
struct PauseLater : engine::Component {
  int frames = 10;
  void update() override {
    if (--frames != 0) return;
    if (game::PoolerMenu* menu = game::PoolerMenu::instance) menu->show(true);
  }
};

void pausedSea(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("pause later")->addComponent<PauseLater>();
}

// The 3D view leads; once the first wave is out, its boats are brought in front of the camera,
// which looks from under the sea line at them, the submarine and the seabed.
struct BattleView : engine::Component {
  int frames = 0;
  bool placed = false;
  void update() override {
    if (++frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    const auto& boats = game::AISubMono::run().aiList;
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    if (placed || boats.empty() || !sub) return;
    placed = true;
    const glm::vec3 at = sub->transform()->position();
    for (size_t i = 0; i < boats.size(); ++i)
      if (game::AISubMono* boat = boats[i].get()) {
        boat->transform()->setPosition(at + glm::vec3(6.0f + 9.0f * static_cast<float>(i), 0, 22));
        boat->setAngle(250);
      }
    if (game::SubCamera* camera = game::SubCamera::instance.get()) {
      camera->transform()->setLocalPosition({-4, -3, -10});
      camera->transform()->setLocalEulerAngles({-4, 22, 0});
    }
  }
};

void battleSea(engine::Runtime& runtime) {
  game::GameSetting::isCreateAi = true;
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("battle view")->addComponent<BattleView>();
}

// The assembler with the built-in default submarine loaded as the player's assembly would be.
void assemblerSubmarine(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Assembler")) return;
  game::Assembler* assembler = game::Assembler::instance.get();
  const std::filesystem::path file =
      engine::Resources::fileFor("Pooler/submarine", engine::ResourceKind::Json);
  const std::optional<std::string> text =
      file.empty() ? std::nullopt : game::IUtils::readFromTxt(file.string());
  game::ShipFileResult<game::AssemblyFile> parsed =
      text ? game::AssemblyFile::parse(*text)
           : game::ShipFileResult<game::AssemblyFile>::fail(game::ShipFileStatus::Missing, "no default");
  if (assembler && parsed) assembler->loadAssembly(*parsed.value, "submarine");
}

// The assembler's load dialog over the data folder's assemblies, the first one highlighted; the
// thumbnails it lacks are rendered over the first frames.
void assemblerLoad(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Assembler")) return;
  game::Assembler* assembler = game::Assembler::instance.get();
  if (!assembler || !assembler->loadSelector) return;
  assembler->onLoadButtonClick();
  assembler->loadSelector->onDrawerClick(0);
}

}  // namespace

void registerGameScenes() {
  engine::SceneBuilders::add("Assembler/load", assemblerLoad);
  engine::SceneBuilders::add("Pooler/paused", pausedSea);
  engine::SceneBuilders::add("Pooler/battle", battleSea);
  engine::SceneBuilders::add("Assembler/submarine", assemblerSubmarine);
}

}  // namespace snapshot
