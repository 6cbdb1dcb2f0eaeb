// Cargo hold walls: a room they close off from the outside is the ship's cargo space. The
// steel hold is a plain solid; the wooden one burns and chars like wood.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Materials/Wood.h"

namespace game {

class Cargohold : public MachineType<Cargohold, MachineBlock<SolidBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 7.85f,
      .transmissivity = 7.2f,
      .maxStoreAir = 0.0f,
      .thumbnailColor = {0x00 / 255.0f, 0x61 / 255.0f, 0x5f / 255.0f, 1},  // "00615f"
      .maxPress = 1750.0f,
      .look = {.tiles = 4}};

  Cargohold(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }
};

// Wood's matter and fire under its own name, card and recipe.
class WoodCargohold : public Wood {
 public:
  // Its pictures (a crate, and the crate burning) are drawn with the materials'.
  static constexpr glm::vec4 kThumbnailColor{0.678f, 0.5372f, 0.3176f, 1};

  WoodCargohold(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<WoodCargohold>(*this, parentObject, manager, blockObject);
  }
  int getSyntIconSpriteIndex() const override { return 0; }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }

 protected:
  void describeType(BlockType& type) const override;  // its own colour
};

}  // namespace game
