#include "JointScenes.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/GamePath.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"

namespace snapshot {
namespace {

struct Extra {
  int id;
  glm::vec3 cells;
  glm::vec3 rot{0.0f};
  std::vector<int> linked{};
};

// The default submarine with the movable parts on its deck: a turntable carrying a block, a
// claw, a two-stage cardan joint, a ball joint arm, a telescopic rod and a magnet, with a gun,
// a spot light, a periscope and a drill among them. Uids follow
// the default's 14 parts.
const Extra kExtras[] = {
    {.id = 88, .cells = {-3.2f, 3.2f, 0}, .linked = {15}},     // 14 rotating_platform_1, carries 15
    {.id = 0, .cells = {-2.5f, 3.9f, 0}},                      // 15 cube off the table's axis
    {.id = 89, .cells = {2.6f, 3.4f, 0}},                      // 16 claw_1
    {.id = 92, .cells = {5.0f, 3.6f, 1.2f}},                   // 17 cardan_joint_1
    {.id = 93, .cells = {1.0f, 7.2f, 0}},                      // 18 cardan_joint_2 on the sail
    {.id = 90, .cells = {-6.0f, 0.2f, 0}, .rot = {0, 90, 0}},  // 19 telescopic_rod_1 at the bow
    {.id = 91, .cells = {5.0f, 3.2f, -1.2f}},                  // 20 magnetic_connector
    {.id = 68, .cells = {-1.0f, 3.4f, 1.6f}},                  // 21 turret_3
    {.id = 59, .cells = {2.5f, 3.2f, 1.6f}},                   // 22 light_spot_1
    {.id = 62, .cells = {-0.6f, 7.0f, -0.8f}},                 // 23 sub_periscope_1 on the sail
    {.id = 85, .cells = {-5.2f, 3.6f, -1.4f}},                 // 24 drill_2, no drill core: it rests
};

std::optional<std::string> jointsAssembly() {
  const auto text = game::IUtils::readFromTxt(
      engine::Resources::fileFor("Pooler/submarine", engine::ResourceKind::Json).string());
  if (!text) return std::nullopt;
  game::Json doc = game::Json::parse(*text);
  int n = doc["count"].get<int>();
  for (const Extra& e : kExtras) {
    const glm::vec3 at = e.cells * 0.16f;
    doc["dparts"][std::to_string(n)] = {{"id", e.id},
                                        {"uid", n},
                                        {"mat", "normal"},
                                        {"pos", game::IUtils::vector3Serialize(at)},
                                        {"rot", game::IUtils::vector3Serialize(e.rot)},
                                        {"sca", "1^1^1"},
                                        {"m", 0},
                                        {"col1", "4D545E"},
                                        {"col2", "C8A040"},
                                        {"linked", game::IUtils::serializeIntArray(e.linked)},
                                        {"meshPoint", "null"}};
    ++n;
  }
  doc["count"] = n;
  return game::IUtils::toJsonText(doc);
}

// Every movable part is selected and the panel's sticks held over the first frames, so each
// joint stands turned, the claw closed and the rod out; then the 3D view looks at the deck.
struct JointsView : engine::Component {
  int frames = 0;
  void update() override {
    ++frames;
    if (frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    game::PoolerItemSelector* panel = game::PoolerItemSelector::instance.get();
    if (!panel) return;
    if (frames == 3) {
      for (const auto& h : game::SelectorRS::run().selectorRSList)
        if (game::SelectorRS* s = h.get(); s && (s->hasJoystick1 || s->hasCustomButton1))
          s->setSelecting(true);
      const float sticks[3][2] = {{0.5f, 0.5f}, {0.4f, 0.5f}, {-0.5f, 0.4f}};
      game::Vornak::IJoystick* joysticks[3] = {panel->GetJoystick1(), panel->GetJoystick2(),
                                               panel->GetJoystick3()};
      for (int i = 0; i < 3; ++i)
        if (game::Vornak::IJoystick* j = joysticks[i]) {
          j->SetValue(sticks[i][0], sticks[i][1]);
          j->isPointed = true;
        }
    }
    if (game::SubCamera* camera = game::SubCamera::instance.get()) {
      camera->transform()->setLocalPosition({-0.6f, 1.3f, -2.4f});
      camera->transform()->setLocalEulerAngles({24, 14, 0});
    }
  }
};

void jointsSea(engine::Runtime& runtime) {
  // The assembly replaces "Last Ship": only in the temporary folder of --demo-ship.
  if (engine::platform::persistentDataPath().string().find("snapshot-data-") == std::string::npos) {
    std::cerr << "Pooler/joints needs --demo-ship (it writes the launched assembly)\n";
    return;
  }
  if (const std::optional<std::string> assembly = jointsAssembly())
    game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", *assembly);
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("joints view")->addComponent<JointsView>();
}

}  // namespace

void registerJointScenes() { engine::SceneBuilders::add("Pooler/joints", jointsSea); }

}  // namespace snapshot
