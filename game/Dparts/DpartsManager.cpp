/*
 * Holds one template per catalogue id in a vector indexed by that id, and answers lookups by id or
 * by name. Construction walks the built-in table, and every row goes through the same two
 * registration steps that later additions use: the first overload draws an id and builds the
 * template, the second checks the id and stores it. idStack is shared by both and stays one past
 * the highest id handed out or stored. Name lookups answer only once isRegisterEnd is set, at the
 * end of construction. The catalogue owns the templates, and callers receive plain pointers.
 */
#include "game/Dparts/DpartsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// One row of the built-in table. Both pointers refer to string literals, which live as long as the
// program, and registration copies them into strings. The row holds no id, because its position in
// the table supplies it.
struct BuiltinDpart {
  const char* name;
  const char* card;  // palette card
};

// The built-in part set in registration order: the row index is the catalogue id stored in
// assembly files, so rows are only ever appended.
constexpr BuiltinDpart kBuiltinDparts[] = {
    {.name = "cube", .card = "geometry"},                       // 0
    {.name = "ship_front_1_1", .card = "ship"},                 // 1
    {.name = "ship_front_1_2", .card = "ship"},                 // 2
    {.name = "ship_front_2_1", .card = "ship"},                 // 3
    {.name = "ship_front_2_2", .card = "ship"},                 // 4
    {.name = "ship_front_2_3", .card = "ship"},                 // 5
    {.name = "ship_front_3_1", .card = "ship"},                 // 6
    {.name = "ship_front_3_2", .card = "ship"},                 // 7
    {.name = "ship_front_3_3", .card = "ship"},                 // 8
    {.name = "ship_body_1", .card = "ship"},                    // 9
    {.name = "ship_body_2", .card = "ship"},                    // 10
    {.name = "ship_body_3", .card = "ship"},                    // 11
    {.name = "ship_stern_1_1", .card = "ship"},                 // 12
    {.name = "ship_stern_2_1", .card = "ship"},                 // 13
    {.name = "ship_stern_2_2", .card = "ship"},                 // 14
    {.name = "ship_stern_2_3", .card = "ship"},                 // 15
    {.name = "cube_chamfer_1", .card = "geometry"},             // 16
    {.name = "cube_chamfer_2", .card = "geometry"},             // 17
    {.name = "cube_chamfer_3", .card = "geometry"},             // 18
    {.name = "cube_chamfer_4", .card = "geometry"},             // 19
    {.name = "cube_chamfer_5", .card = "geometry"},             // 20
    {.name = "cube_chamfer_6", .card = "geometry"},             // 21
    {.name = "cube_chamfer_7", .card = "geometry"},             // 22
    {.name = "cube_chamfer_8", .card = "geometry"},             // 23
    {.name = "cube_chamfer_9", .card = "geometry"},             // 24
    {.name = "cylinder_1_6", .card = "geometry"},               // 25
    {.name = "cylinder_2_12", .card = "geometry"},              // 26
    {.name = "cylinder_3_16", .card = "geometry"},              // 27
    {.name = "window_1", .card = "ship"},                       // 28
    {.name = "window_2", .card = "ship"},                       // 29
    {.name = "window_3", .card = "ship"},                       // 30
    {.name = "window_4", .card = "ship"},                       // 31
    {.name = "window_4_floor", .card = "ship"},                 // 32
    {.name = "window_4_head", .card = "ship"},                  // 33
    {.name = "turret_1", .card = "function"},                   // 34
    {.name = "ship_decorate_1", .card = "ship"},                // 35
    {.name = "ship_decorate_2", .card = "ship"},                // 36
    {.name = "propeller_1", .card = "transmission"},            // 37
    {.name = "rudder_1", .card = "transmission"},               // 38
    {.name = "cube_chamfer_10", .card = "geometry"},            // 39
    {.name = "sphere_half", .card = "geometry"},                // 40
    {.name = "sphere_14_18", .card = "geometry"},               // 41
    {.name = "cylinder_half_18", .card = "geometry"},           // 42
    {.name = "cube_sub_bridge_1", .card = "submarine"},         // 43
    {.name = "cube_sub_bridge_2", .card = "submarine"},         // 44
    {.name = "cube_sub_bridge_3", .card = "submarine"},         // 45
    {.name = "cube_sub_bridge_4", .card = "submarine"},         // 46
    {.name = "cube_sub_bridge_5", .card = "submarine"},         // 47
    {.name = "cube_sub_bridge_5_rail_1", .card = "submarine"},  // 48
    {.name = "cube_sub_bridge_5_rail_2", .card = "submarine"},  // 49
    {.name = "cube_sub_bridge_6", .card = "submarine"},         // 50
    {.name = "sphere_sub_front_1", .card = "submarine"},        // 51
    {.name = "sphere_sub_front_2", .card = "submarine"},        // 52
    {.name = "cube_sub_antenna_1", .card = "submarine"},        // 53
    {.name = "propeller_2", .card = "transmission"},            // 54
    {.name = "sub_rudder_1", .card = "transmission"},           // 55
    {.name = "sub_rudder_2", .card = "transmission"},           // 56
    {.name = "sub_rudder_3", .card = "transmission"},           // 57
    {.name = "sub_rudder_4", .card = "transmission"},           // 58
    {.name = "light_spot_1", .card = "light"},                  // 59
    {.name = "light_spot_rotate_1", .card = "light"},           // 60
    {.name = "light_point_1", .card = "light"},                 // 61
    {.name = "sub_periscope_1", .card = "submarine"},           // 62
    {.name = "telescope_1", .card = "ship"},                    // 63
    {.name = "console_desk_1", .card = "ship"},                 // 64
    {.name = "cockpit_1", .card = "submarine"},                 // 65
    {.name = "cockpit_2", .card = "submarine"},                 // 66
    {.name = "turret_2", .card = "function"},                   // 67
    {.name = "turret_3", .card = "function"},                   // 68
    {.name = "sub_deck_1_1", .card = "submarine"},              // 69
    {.name = "sub_deck_1_2", .card = "submarine"},              // 70
    {.name = "sub_deck_1_3", .card = "submarine"},              // 71
    {.name = "sub_deck_2_1", .card = "submarine"},              // 72
    {.name = "sub_deck_2_2", .card = "submarine"},              // 73
    {.name = "sub_deck_3_1", .card = "submarine"},              // 74
    {.name = "sub_deck_3_2", .card = "submarine"},              // 75
    {.name = "sub_deck_1_3_down", .card = "submarine"},         // 76
    {.name = "sub_deck_2_2_down", .card = "submarine"},         // 77
    {.name = "sub_deck_3_2_down", .card = "submarine"},         // 78
    {.name = "light_spot_decorate_1", .card = "light"},         // 79
    {.name = "clinder_cut_1", .card = "geometry"},              // 80
    {.name = "drill_1", .card = "function"},                    // 81
    {.name = "turret_4", .card = "function"},                   // 82
    {.name = "cube_ring_1", .card = "geometry"},                // 83
    {.name = "cylinder_ring_1", .card = "geometry"},            // 84
    {.name = "drill_2", .card = "function"},                    // 85
    {.name = "drill_3", .card = "function"},                    // 86
    {.name = "depth_charge_thrower_1", .card = "function"},     // 87
    {.name = "rotating_platform_1", .card = "function"},        // 88
    {.name = "claw_1", .card = "function"},                     // 89
    {.name = "telescopic_rod_1", .card = "function"},           // 90
    {.name = "magnetic_connector", .card = "function"},         // 91
    {.name = "cardan_joint_1", .card = "function"},             // 92
    {.name = "cardan_joint_2", .card = "function"},             // 93
    {.name = "wing_1", .card = "transmission"},                 // 94
    {.name = "airscrew_1", .card = "transmission"},             // 95
};
// Ties the table to the declared count, so adding a row without raising BUILTIN_DPART_COUNT does
// not compile. Raising it also moves the first id left for later registrations: with 96 rows that
// is 96, with 97 rows it would be 97.
static_assert(std::size(kBuiltinDparts) == DpartsManager::BUILTIN_DPART_COUNT);

}  // namespace

// The local static is constructed once, on the first call, and the language makes that safe when
// several threads arrive together. Every caller shares this one catalogue, while an object
// constructed directly would be a separate one with its own ids.
DpartsManager& DpartsManager::get() {
  static DpartsManager catalogue;
  return catalogue;
}

DpartsManager::DpartsManager() {
  // Sets aside room for the built-in rows, so storing them does not reallocate. The size is still
  // 0 here and grows as each template is stored.
  dpartsArr.reserve(BUILTIN_DPART_COUNT);
  registerDParts();
  // Set last, because until then getDPartByName returns null without searching or logging.
  isRegisterEnd = true;
}

// Row order alone decides the ids: idStack starts at 0, so row 0 gets id 0 and row 95 gets id 95.
// A second run would not refresh these templates but add another 96 under the next ids. The null
// argument means that the part belongs to no mod.
void DpartsManager::registerDParts() {
  for (const BuiltinDpart& row : kBuiltinDparts) registerDPart(row.name, row.card, nullptr);
}

Dpart* DpartsManager::registerDPart(std::string name, std::string attributeCardName,
                                    std::shared_ptr<const ModInfo> modInfo) {
  // Tested before getUnuserId(), which uses up an id with each call, so a refused registration
  // leaves idStack unchanged. The last id that can be given out is 4999.
  if (idStack >= MAX_DPARTS_ID) {
    engine::Log::error("part catalogue is full: " + name + " would take id " + std::to_string(idStack) +
                       " (ids 0-" + std::to_string(MAX_DPARTS_ID - 1) + ")");
    return nullptr;
  }
  const int id = getUnuserId();
  // The template is built without a parent object, unlike the clones that a scene container places
  // under its parts root.
  auto part = std::make_unique<Dpart>(id, nullptr);
  part->initDpart(std::move(name), std::move(attributeCardName), std::move(modInfo));
  return registerDPart(std::move(part));
}

// Accepts a template that already carries its id, which need not be the next one. If the slot is
// occupied, the earlier template is destroyed and pointers to it become invalid, so an id should
// be reused only when nothing holds the old template.
Dpart* DpartsManager::registerDPart(std::unique_ptr<Dpart> dpart) {
  if (!dpart) return nullptr;
  int id = dpart->getId();
  if (id < 0 || id >= MAX_DPARTS_ID) {
    engine::Log::error("part template " + dpart->getName() + " has id " + std::to_string(id) +
                       " outside the catalogue");
    return nullptr;
  }
  // Grows just far enough for this id and leaves any skipped slots null. Storing id 200 when the
  // size is 96 makes the size 201, with 96 to 199 empty. The templates themselves do not move, so
  // pointers to them survive the growth.
  if (id >= static_cast<int>(dpartsArr.size())) dpartsArr.resize(static_cast<size_t>(id) + 1);
  // For an id just drawn by the other overload this changes nothing: drawing 96 already made
  // idStack 97. For a template with its own id, such as 200, it jumps to 201 so that later ids
  // cannot collide. A lower id never pulls it back.
  idStack = std::max(idStack, id + 1);
  dpartsArr[static_cast<size_t>(id)] = std::move(dpart);
  return dpartsArr[static_cast<size_t>(id)].get();
}

// The bound is the vector's size, not MAX_DPARTS_ID, so a valid id that nobody has registered also
// gives null. The negative test must come before the cast, which would turn -1 or -2, the ids of
// groups and imported parts, into a huge index.
Dpart* DpartsManager::getDPartById(int id) const {
  if (id < 0 || id >= static_cast<int>(dpartsArr.size())) return nullptr;
  return dpartsArr[static_cast<size_t>(id)].get();
}

// A linear search, so the cost grows with the catalogue and repeated lookups are better done by
// id. Names are not checked for duplicates on registration; when two templates share one, the
// lower id wins and the other can be reached only by id.
Dpart* DpartsManager::getDPartByName(std::string_view name) const {
  if (!isRegisterEnd || name == "null") return nullptr;
  for (auto& part : dpartsArr)
    if (part && part->getName() == name) return part.get();
  Log::input().info("[Warning]can't find dpart:" + std::string(name));
  return nullptr;
}

}  // namespace game
