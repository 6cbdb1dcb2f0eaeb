// The two-input gates: input 1 from the front (relative side 0), input 2 from the back
// (side 2), the result out of the right side (1) on every tick. Inputs are forgotten at the
// end of the gate's 3rd, 5th, 7th ... tick, so a silent source reads 0. The members differ
// only in logicGateRule.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class AndGate : public MachineType<AndGate, MachineBlock<RotationBlock>> {
 public:
  // The same matter as the NOT gate.
  static constexpr const MachineSpec& kSpec = LogicGate::kSpec;

  AndGate(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;

  // Computes voltage from the inputs and pushes it out of the right side.
  virtual void logicGateRule(BlocksEngine& engine);

  float voltage = 0.0f;
  float voltage1 = 0.0f;
  float voltage2 = 0.0f;
  int inputStack = 0;

 protected:
  void pushOutput(BlocksEngine& engine);
};

// A member of the family: its clone makes its own class; its rule sets `voltage` and
// answers false to push nothing on this tick.
template <class Self, bool (*Rule)(AndGate&)>
class AndGateMember : public AndGate {
 public:
  using AndGate::AndGate;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    auto b = std::make_shared<Self>(blockId, parentObject, blockObject);
    b->initMachine(manager);
    return b;
  }
  void logicGateRule(BlocksEngine& engine) override {
    if (Rule(*this)) pushOutput(engine);
  }
};

namespace gate_rules {
bool orRule(AndGate& g);
bool addRule(AndGate& g);
bool decRule(AndGate& g);
bool mulRule(AndGate& g);
bool divRule(AndGate& g);
bool remainderRule(AndGate& g);
}  // namespace gate_rules

class OrGate : public AndGateMember<OrGate, &gate_rules::orRule> {
  using AndGateMember::AndGateMember;
};
class AddGate : public AndGateMember<AddGate, &gate_rules::addRule> {
  using AndGateMember::AndGateMember;
};
class DecGate : public AndGateMember<DecGate, &gate_rules::decRule> {
  using AndGateMember::AndGateMember;
};
class MulGate : public AndGateMember<MulGate, &gate_rules::mulRule> {
  using AndGateMember::AndGateMember;
};
// Pushes nothing while input 2 is exactly 0.
class DivGate : public AndGateMember<DivGate, &gate_rules::divRule> {
  using AndGateMember::AndGateMember;
};
// Pushes nothing while input 2 is exactly 0.
class RemainderGate : public AndGateMember<RemainderGate, &gate_rules::remainderRule> {
  using AndGateMember::AndGateMember;
};

}  // namespace game
