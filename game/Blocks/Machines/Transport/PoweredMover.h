// The electric item movers' tick: switched on and given 0.2 electricity (threshold rule),
// they make at most one move; they show running only on a tick in which something moved.
#pragma once
#include "game/Blocks/Machines/Industry/SwitchedMachine.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class PoweredMover : public SwitchedMachine<RotationBlock> {
 public:
  static constexpr float kComsume = 0.2f;

  using SwitchedMachine::SwitchedMachine;

  // The movers' row: a steel machine with the switched bindings, a two-way setting when it
  // has a label, and its pictures.
  static constexpr MachineSpec moverSpec(const char* settingName, MachineLook look) {
    MachineSpec s = switchedSpec(10.3f, 3.2f);
    s.look = look;
    if (settingName) {
      s.settingStep = 0;
      s.settingRange = {0, 1};
      s.settingName = settingName;
    }
    return s;
  }

  void update(BlocksEngine& engine) override;
  // The move of this type; true when a block moved.
  virtual bool transferMethod(BlocksEngine& engine) = 0;
  // The picture after a tick.
  virtual void updateSprite() { setSpriteRect(isRun ? 1 : 0); }

  // Asks for power and moves; isRun tells whether a block moved.
  void transferRule(BlocksEngine& engine);
  // The block on side `from` moves one cell to side `to` when it is not air and that cell is
  // free; true when it moved.
  bool sideToSide(int from, int to, bool (*accept)(const PoweredMover&, const Block&) = nullptr);

  float comsume = kComsume;
};

}  // namespace game
