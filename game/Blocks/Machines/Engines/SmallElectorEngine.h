// The 3 x 1 electric motor: shows its second frame while it runs; machine batteries feed it.
#pragma once
#include "game/Blocks/Machines/Engines/ElectricMotor.h"

namespace game {

// Adds a two-frame body to the shared motor rule. The origin's tick records in isWork whether it
// ran, and afterRule() then has each cell take over that flag and pick its frame.
class SmallElectorEngine : public MachineType<SmallElectorEngine, ElectricMotor> {
 public:
  // Tiles 0 to 2 are the idle frame and 3 to 5 the running one; the mirrored pair starts at 6 and
  // the icon is 12. updateSpriteRule() relies on the running frame directly following the idle
  // one.
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.2509f, 0.7294f, 0.8509f, 1},
                                     .maxPress = 1750,
                                     .size = {3, 1},
                                     .flipStartSprite = 6,
                                     .iconSprite = 12,
                                     .binds = {BindId::PowerBar},
                                     .settingStep = 3,
                                     .settingRange = {0, 5600},
                                     .settingName = "max power",
                                     .settingValue = 5600,
                                     .look = {.tiles = 13}};

  SmallElectorEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                     const MachineSpec& spec = kSpec);

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onWorldModeDestroy() override;

  // Every cell shows frame 1 while its origin works, else frame 0.
  void updateSpriteRule();

  // Authoritative in the origin; in other cells it is a copy refreshed by updateSpriteRule().
  bool isWork = false;

 protected:
  void showWorking(bool working) override { isWork = working; }
  // Called after putMeRule(), so the origin draws the state it has just set.
  void afterRule() override { updateSpriteRule(); }
  void onBrokenTick() override;
};

}  // namespace game
