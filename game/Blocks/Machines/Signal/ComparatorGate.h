// Compares its input (from any side but its output) with its setting value: 1001 out of its
// right side (relative side 1) when the input is greater, else 301.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

// Arriving values are only stored by onReciverWe; the level goes out at the gate's next update,
// which compares the stored input with the setting before the input count may clear it. That order
// lets an arrival be read at least once.
class ComparatorGate : public MachineType<ComparatorGate, MachineBlock<RotationBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec{.density = 2.9f,
                                     .transmissivity = 7.32f,
                                     .redCrack = false,
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .settingStep = 2,
                                     .settingName = "comparate value",
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  ComparatorGate(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                 const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;

  void checkStateRule(BlocksEngine& engine);

  float voltage = 0.0f;
  float voltage1 = 0.0f;
  // Starts at 0 and reaches 2 after two ticks; the third clears voltage1 and leaves 1, so later
  // clears come every second tick.
  int inputStack = 0;
  // Reloaded from currentSettingValue at each check, so a value written here from outside does not
  // last.
  float comparatorValue = 0.0f;
};

}  // namespace game
