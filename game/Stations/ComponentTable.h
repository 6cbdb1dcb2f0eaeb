// The station component table as plain data, in registration order (the row number is the
// component id stored in saves). Light on purpose: the block registry's station snapshots add
// these capacities without building templates or icons.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace game {

struct ComponentCost {
  std::string_view block;  // block name of the block id table
  int count = 0;
};

struct ComponentRow {
  std::string_view name;  // template "Stations/Prefabs/" + name, icon "Stations/Icons/" + name
  int canStoreSoild = 0, canStoreLiquid = 0, canStorePower = 0;
  std::array<ComponentCost, 4> cost{};  // unused slots have an empty block name
};

inline constexpr std::array<ComponentRow, 14> kComponentTable{{
    {"wharf 01", 0, 0, 0, {{{"stone", 80}, {"asphalt", 10}}}},
    {"warehouse 01", 300, 30, 0, {{{"stone", 80}, {"wood", 30}}}},
    {"planting house 01", 50, 0, 0, {{{"stone", 30}, {"soil", 60}}}},
    {"warehouse 02", 1500, 100, 0, {{{"stone", 200}, {"steel", 60}}}},
    {"warehouse 03", 2300, 150, 30000, {{{"stone", 250}, {"steel", 90}, {"battery", 21}}}},
    {"warehouse 04", 3000, 300, 60000, {{{"stone", 350}, {"steel", 170}, {"battery", 42}}}},
    {"warehouse 05", 2500, 300, 60000, {{{"stone", 350}, {"steel", 130}, {"battery", 42}}}},
    {"batterhouse 01", 0, 0, 300000, {{{"stone", 200}, {"steel", 100}, {"battery", 210}}}},
    {"road 01", 0, 0, 0, {{{"stone", 80}, {"asphalt", 10}}}},
    {"oil tank 01", 0, 1000, 0, {{{"steel", 70}}}},
    {"oil tank 02", 0, 2000, 0, {{{"steel", 150}}}},
    {"solar power 01",
     0,
     0,
     33600,
     {{{"steel", 30}, {"circuitBoard", 24}, {"battery", 24}, {"semiconductor", 60}}}},
    {"warehouse 06", 100, 100, 0, {{{"stone", 100}, {"soil", 30}, {"wood", 100}}}},
    {"batterhouse 02", 0, 0, 7000, {{{"stone", 200}, {"wood", 100}, {"battery", 5}}}},
}};

// The row of a component id; null for an id outside the table.
inline const ComponentRow* componentRow(int id) {
  return id >= 0 && id < static_cast<int>(kComponentTable.size()) ? &kComponentTable[static_cast<size_t>(id)]
                                                                  : nullptr;
}

}  // namespace game
