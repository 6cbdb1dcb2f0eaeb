// Two pressure machines kept registered for ships that still hold them (no palette, no
// recipe): the pressurizer switches and takes a setting, but neither moves anything, draws
// power or changes a neighbour.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

// Keeps the switch state and target pressure of one machine and the plain figures of another. The
// pressurizer's setting decides how a signal is read: a nonzero setting fixes the target and makes
// the signal a threshold switch, while a setting of 0 turns the voltage itself into the target and
// switches the machine on. Clicks and the button change the switch directly, whatever the setting.
class Pressurizer : public MachineType<Pressurizer, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 15.1f,
                                     .thumbnailColor = {0.717f, 0.792f, 0.929f, 1},
                                     .maxPress = 1750.0f,
                                     .binds = {BindId::Custom1, BindId::Custom2},
                                     .settingStep = 2,
                                     .settingRange = {0, 50000},
                                     .settingName = "press",
                                     .look = {.tiles = 4}};

  Pressurizer(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override;
  // Takes the button's state as given, where a click flips the last state.
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  bool isWork = false;
  // Worked out from the setting at play start and when the setting changes, so both must go
  // through onSettingValueChange.
  bool isFollowSettingValue = false;
  float comsume = 0.06f;
  // With a setting of 300 it stays 300 whatever the signal; with 0 it becomes the last voltage
  // received.
  float addPress = 0.0f;  // target pressure
};

// Overrides nothing, so its behaviour is that of its base block.
class PressGenerator : public MachineType<PressGenerator, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 3.2f,
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1750.0f,
                                     .look = {.tiles = 4}};

  PressGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                 const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  float generationCoefficient = 0.01f;
  float minPress = 500.0f;
};

}  // namespace game
