#include "DefaultAssembly.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PartShapes.h"
#include "PartTypes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Utils/IUtils.h"

namespace partgen {

namespace {

const glm::vec4 kHullGrey{0.30f, 0.33f, 0.37f, 1};
const glm::vec4 kKeelRed{0.55f, 0.17f, 0.14f, 1};
const glm::vec4 kDeckGrey{0.48f, 0.50f, 0.52f, 1};
const glm::vec4 kBronze{0.80f, 0.60f, 0.30f, 1};

struct Placed {
  const char* name;
  glm::vec3 cells;  // position in grid cells
  glm::vec3 rot{0.0f};
  glm::vec4 col1 = kHullGrey;
  glm::vec4 col2 = kDeckGrey;
  bool mirrored = false;  // a partner across z = 0 is rebuilt on load
};

// The body's nose is -X (it counts motion along minus its right axis as forward) and an
// unturned screw pushes towards -X, so the boat lies bow to -X: the hull pieces, drawn bow
// forward along +X, are turned 180 degrees about Y (x and z change sign), while the screw
// stays unturned at the +X stern behind the tail cone and the rudders. Bow dome, two hull
// sections (upper with the walkway casing, lower in anti-fouling red), the tail cone, the
// screw; the sail with its planes, periscope and mast on top.
const std::vector<Placed> kSubmarine = {
    {.name = "sphere_sub_front_1", .cells = {-4, 0, 0}, .rot = {0, 180, 0}},
    {.name = "sub_deck_3_1", .cells = {-2, 0, 0}, .rot = {0, 180, 0}},
    {.name = "sub_deck_3_1", .cells = {2, 0, 0}, .rot = {0, 180, 0}},
    {.name = "sub_deck_3_2_down", .cells = {-2, 0, 0}, .rot = {0, 180, 0}, .col1 = kKeelRed},
    {.name = "sub_deck_3_2_down", .cells = {2, 0, 0}, .rot = {0, 180, 0}, .col1 = kKeelRed},
    {.name = "sphere_sub_front_2", .cells = {4, 0, 0}},
    {.name = "propeller_2", .cells = {9.9f, 0, 0}, .col1 = kBronze, .col2 = kBronze},
    {.name = "sub_rudder_1", .cells = {8.2f, 0.9f, 0}, .rot = {0, 180, 0}},
    {.name = "sub_rudder_1", .cells = {8.2f, -0.9f, 0}, .rot = {0, 180, 180}},
    {.name = "sub_rudder_2", .cells = {8.2f, 0, -0.9f}, .rot = {0, 180, 0}, .mirrored = true},
    {.name = "cube_sub_bridge_1", .cells = {-1, 4, 0}, .rot = {0, 180, 0}},
    {.name = "sub_rudder_3", .cells = {-1.6f, 4.3f, -0.5f}, .rot = {0, 180, 0}, .mirrored = true},
    {.name = "sub_periscope_1", .cells = {-0.3f, 6.6f, 0}, .rot = {0, 180, 0}},
    {.name = "cube_sub_antenna_1", .cells = {0.6f, 6.3f, 0}, .rot = {0, 180, 0}},
};

}  // namespace

bool writeDefaultAssembly(const std::filesystem::path& file) {
  engine::Json assembly = engine::Json::object();
  {
    engine::Runtime runtime;
    engine::PhysicsWorld::install(runtime);
    registerPartTypes();
    engine::GameObject* root = engine::GameObject::create("3D DParts Map");
    game::DpartMaterialsManager materials;
    game::DpartsEngine container(root);
    game::Dpart::gUid = 0;
    for (const Placed& p : kSubmarine) {
      const game::Dpart* t = game::DpartsManager::get().getDPartByName(p.name);
      game::Dpart* part = t ? container.createDPart(*t) : nullptr;
      if (!part || !part->getDpartTrans()) {
        std::cerr << "default assembly: no part " << p.name << '\n';
        return false;
      }
      part->onBuilderModeCreate();
      part->getDpartTrans()->setLocalPosition(p.cells * kCell);
      part->getDpartTrans()->setLocalEulerAngles(p.rot);
      part->setColor(p.col1, 1);
      part->setColor(p.col2, 2);
      if (p.mirrored) container.createMirrorDPart(*part)->onBuilderModeCreate();
    }
    std::vector<std::string> meshes;
    game::DpartRecord::writeDparts(container, assembly, meshes);
    container.removeAllDpart();
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << game::IUtils::toJsonText(assembly) << '\n';
  return static_cast<bool>(out);
}

}  // namespace partgen
