// One digit of a number: display k shows the k-th decimal digit of the integer part of the
// largest value it received since its last tick. A row of displays carries a value along
// itself, and a display placed left of another numbers itself one digit higher.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class NumericalDisplay : public MachineType<NumericalDisplay, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kDigits = 10;
  static constexpr int kHighestPlace = 7;
  static constexpr MachineSpec kSpec{.density = 3.1f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .settingStep = 0,
                                     .settingRange = {0, kHighestPlace},
                                     .settingName = "display",
                                     .look = {.tiles = kDigits}};

  NumericalDisplay(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                   const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  void onBuilderModeCreated() override;

  // The digit of `value` at decimal place `place` (clamped into 0 ... 7: a loaded setting
  // may lie outside the editor's range).
  static int digitOf(float value, int place);

  float voltage = 0.0f;
  int showNumber = 0;

 protected:
  // The digits replace the machine panel sheet.
  void describeType(BlockType& type) const override;
};

}  // namespace game
