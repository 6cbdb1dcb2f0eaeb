// The pump: lifts a fluid block from the cell behind it (relative side 2) into the cell in
// front (relative side 0), swapping with air or pressing it into a fluid as a compressed
// child; pumping against more than 500 of pressure head costs power.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Pump : public MachineType<Pump, MachineBlock<RotationBlock>> {
 public:
  // Pictures: 0 idle, 1 running.
  static constexpr MachineSpec kSpec{
      .density = 11.1f,
      .redCrack = false,
      .maxPress = 1750.0f,
      .binds = {BindId::Up, BindId::Down, BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
      .look = {.tiles = 2, .litTiles = litTile(1)}};

  Pump(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  // A pump is wall of a cargo room.
  bool isCargohold() const override { return true; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }
  bool isPump() const override { return true; }

  virtual void pumpRule(BlocksEngine& engine);

  // Presses `source` into the fluid `target`; on success the source cell becomes air (the
  // moved block's cell object only hidden). False when the target refuses it.
  bool pumpCompressMethod(BlocksEngine& engine, Block& source, Block& target);

  bool isWork = false;
  float comsume = 0.0f;         // power asked this tick
  float dpressComsume = 0.02f;  // power per unit of pressure head

 protected:
  // Pressure the pump works against: front minus back.
  static float headOf(const Block& source, const Block& target) {
    return target.getPress() - source.getPress();
  }
  // The source cell becomes air, keeping the moved block's cell object for it.
  static void leaveAir(BlocksEngine& engine, IPoint cell);
};

}  // namespace game
