// The constants of one machine type, written as a designated-initializer row next to the
// type: matter constants, melting and breaking, size and mirror tiles, icon, HUD bindings,
// settings value and the look of its procedural sprite sheet.
#pragma once
#include <array>
#include <cstdint>
#include <glm/vec4.hpp>

#include "game/Utils/IPoint.h"

namespace game {

// How the sheet is drawn: `tiles` pictures; each frame of w x h tiles moves a stripe one step
// on; tiles with their bit set in `litTiles` carry a lit lamp.
struct MachineLook {
  int tiles = 1;
  uint64_t litTiles = 0;
};

constexpr uint64_t litTile(int index) { return uint64_t{1} << index; }

struct MachineSpec {
  // Matter (the solid defaults unless a type says otherwise).
  float density = 1.0f;
  float transmissivity = 3.2f;
  float heatCapacity = 450.0f;
  float maxStoreAir = 300.0f;
  bool redCrack = true;  // has red-hot and crack pictures (large blocks never do)
  glm::vec4 thumbnailColor{1, 1, 0, 1};
  // Melting and breaking.
  const char* moltenName = "steelLiquid";
  float meltingPoint = 1535.0f;
  float maxPress = 1400.0f;
  // Large blocks: size in cells; mirrorable ones: where the mirrored tiles start.
  IPoint size{1, 1};
  int flipStartSprite = 0;
  int iconSprite = 0;
  // HUD bindings offered (BindId values; zeros are unused slots).
  std::array<int, 6> binds{};
  // Settings value: default editor step index (-1: none), range, label key, default value.
  int settingStep = -1;
  std::array<int, 2> settingRange{-999999, 999999};
  const char* settingName = "setting value";
  int settingValue = 0;
  MachineLook look{};
};

}  // namespace game
