// Furnaces swallow a fuel block (a fluid fuel beside them, else the ship's last coal, or for
// the steel furnace its last fuel gas), burn it over 100 ticks with air from the ship and
// put fire, or heat, into the cell above. Ore is smelted by that heat, not by the furnace.
#pragma once
#include "game/Blocks/Machines/Industry/SwitchedMachine.h"

namespace game {

class IronFurnace : public MachineType<IronFurnace, SwitchedMachine<SolidBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteBurning = 1;
  static constexpr float kBurnTicks = 100.0f;
  static constexpr MachineSpec kSpec = switchedSpec(10.3f, 3.2f);

  IronFurnace(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // Only with an empty store: a fluid fuel beside it (below, right, left, above), else the
  // ship's own fuel list; true when fuel was taken.
  virtual bool absorbRule(BlocksEngine& engine);
  virtual bool absorbMethod(BlocksEngine& engine, int dir);
  // The last coal of the ship, wherever it lies.
  virtual bool absorbCoalMethod(BlocksEngine& engine);

  void furnaceRule(BlocksEngine& engine);

  float storeFuel = 0.0f;           // calorific value left to burn
  float fuelTotalCalorific = 0.0f;  // of the last fuel taken: a tick burns a hundredth of it
  float comsumeAir = 300.0f;

 protected:
  // Takes the whole block as fuel (added to what is left, or replacing it); its cell
  // becomes air.
  void takeFuel(BlocksEngine& engine, Block& fuel, bool addToStore);
};

// Burns the ship's fuel gases instead of its coal.
class SteelFurnace : public MachineType<SteelFurnace, IronFurnace> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = IronFurnace::kSpec;
    s.density = 13.5f;
    s.transmissivity = 1.72f;
    return s;
  }();

  SteelFurnace(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // The last fuel gas of the ship.
  bool absorbCoalMethod(BlocksEngine& engine) override;
};

// Built of stone: melts into stone liquid and does not corrode.
class StoneFurnace : public MachineType<StoneFurnace, IronFurnace> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = SteelFurnace::kSpec;
    s.moltenName = "stoneLiquid";
    s.meltingPoint = 1300.0f;
    s.maxPress = 940.0f;
    return s;
  }();

  StoneFurnace(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {
    isCanbeCorrosion = false;
  }

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
};

}  // namespace game
