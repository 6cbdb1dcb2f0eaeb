// Lights the sea view while the HUD light button is on and electricity flows: the light
// level is the number of searchlights that face open water.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Searchlight : public MachineType<Searchlight, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec{.density = 1.85f,
                                     .transmissivity = 4.2f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  // Searchlights counted at play start (their left side faces the water ring), less those
  // that left their cell since. Reset when play starts (onRegister).
  static inline int searchlightCount = 0;
  static void decSearchlightCount() { --searchlightCount; }

  Searchlight(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void onRegister() override { searchlightCount = 0; }
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  void onWorldModeDestroy() override;

  void checkStateRule();
  void comsumeElectricRule();

  bool isOpen = false;
  bool isCharge = false;
  float comsume = 0.5f;
};

}  // namespace game
