// A machine switched on and off by the player: a tap toggles it, a bound button holds it,
// a signal above the on level sets it, and a binding to "on at start" starts it with play.
// Furnaces, processing machines, powered movers and the cargo exchangers share it.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

template <class Base>
class SwitchedMachine : public MachineBlock<Base> {
 public:
  using MachineBlock<Base>::MachineBlock;

  // What every switched machine offers the HUD: two custom buttons and on at start.
  static constexpr std::array<int, 6> kSwitchBinds{BindId::Custom1, BindId::Custom2, BindId::OnAtStart};
  // Two pictures: idle, and lit while working.
  static constexpr MachineLook kIdleAndLit{.tiles = 2, .litTiles = litTile(1)};
  // The row most of them share: a steel machine (molten steel at 1535, breaking at 1750)
  // without glow and crack pictures, with those bindings and pictures.
  static constexpr MachineSpec switchedSpec(float density, float transmissivity) {
    return {.density = density,
            .transmissivity = transmissivity,
            .redCrack = false,
            .maxPress = 1750.0f,
            .binds = kSwitchBinds,
            .look = kIdleAndLit};
  }

  int isWeSystem() const override { return 1; }
  void onReciverWe(float value, int /*putterDir*/, Block* /*putter*/) override {
    isWork = value > LogicGate::StandardVoltage;
  }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override {
    MachineBlock<Base>::onPoolerModeInitFinish();
    isWork = this->getCurrentBindId() == BindId::OnAtStart;
  }
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  bool isWork = false;
  bool isRun = false;  // worked on the last tick
};

}  // namespace game
