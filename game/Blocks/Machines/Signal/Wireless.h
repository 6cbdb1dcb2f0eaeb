// The radio: a launch needs one, losing the last one in play ends the run. It holds a science
// sample and also breaks when the water around it on all four sides presses too hard.
#pragma once
#include "game/Blocks/Machines/Signal/Instruments.h"

namespace game {

class Wireless : public SampleHolder<MachineType<Wireless, MachineBlock<SolidBlock>>, 1.0f> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 1.85f, .transmissivity = 4.2f, .maxPress = 1550.0f, .look = {.tiles = 4}};

  // Radios counted at play start less those lost since. Reset when play starts (onRegister).
  static inline int wirelessCount = 0;
  // One radio fewer; at none left the sea scene ends the run.
  static void decWirelessCount(ISeaServices& sea);

  Wireless(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : SampleHolder(id, parentObject, blockObject, spec) {}

  void onRegister() override { wirelessCount = 0; }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  void onWorldModeDestroy() override;
  bool solidBreakRule(BlocksEngine& engine) override;
};

}  // namespace game
