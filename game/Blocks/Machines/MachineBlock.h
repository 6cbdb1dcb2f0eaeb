// The shared part of every machine type: its constants row applied on construction, the
// clone set-up, the procedural sheet, icon, bindings and settings value from the row, and
// cells addressed relative to the origin.
#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockCellLayer.h"
#include "game/Blocks/Machines/MachineGeometry.h"
#include "game/Blocks/Machines/MachineSpec.h"
#include "game/Blocks/Machines/MachineSprites.h"
#include "game/Blocks/SolidBlocks/LargeFlipBlock.h"
#include "game/Utils/IUtils.h"

namespace game {

// class Shaft : public MachineType<Shaft, MachineBlock<RotationBlock>> { ... kSpec ... };
// A type passes its row to the constructor (so a derived type can pass its own).
template <class Base>
class MachineBlock : public Base {
 public:
  static constexpr bool kLarge = std::derived_from<Base, LargeBlock>;
  static constexpr bool kFlip = std::derived_from<Base, LargeFlipBlock>;

  MachineBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec)
      : Base(id, parentObject, blockObject), spec_(&spec) {
    this->density = spec.density;
    this->transmissivity = spec.transmissivity;
    this->heatCapacity = spec.heatCapacity;
    this->max_storeAir = spec.maxStoreAir;
    if (!spec.redCrack) this->isCanChangeRedAndCrackTexture = false;
    this->currentSettingValue = spec.settingValue;
    if (id >= 0 && id < kBuiltInBlockCount) this->initBlock(builtInBlockType(id));
  }

  const MachineSpec& spec() const { return *spec_; }

  // ---- overrides from the row ---------------------------------------------------------
  int getSyntIconSpriteIndex() const override { return spec_->iconSprite; }
  bool isCanBind() const override {
    for (int b : spec_->binds)
      if (b != 0) return true;
    return false;
  }
  std::vector<int> getBindArr() const override {
    std::vector<int> out;
    for (int b : spec_->binds)
      if (b != 0) out.push_back(b);
    return out;
  }
  int isCanSettingValue() const override { return spec_->settingStep; }
  std::array<int, 2> getSettingValueRank() const override { return spec_->settingRange; }
  std::string getSettingValueName() const override { return spec_->settingName; }

  // ---- helpers for the rules --------------------------------------------------------
  // The clone's set-up: molten form, size, mirrored tiles.
  void initMachine(IBlockRegistry& manager) {
    this->initSolidBlock(manager, spec_->moltenName);
    if constexpr (kLarge) this->initLargeBlock(spec_->size);
    if constexpr (kFlip) this->initFlipLargeBlock(spec_->flipStartSprite);
  }
  // An offset relative to the origin (cells outside the machine included), moved to the
  // other side while the block is mirrored.
  IPoint machineCell(IPoint offset) const requires kLarge {
    bool flip = false;
    if constexpr (kFlip) flip = this->isFlip;
    return this->getReviseBlockCoor(MachineGeometry::mirrored(offset, this->getSize(), flip));
  }
  // Shaft power or a signal into the cell at that offset (mirrored as above).
  void putMeAt(IPoint offset, float me) requires kLarge {
    if (this->grid) this->grid->putMe(this, machineCell(offset), me);
  }
  void putWeAt(IPoint offset, float we) requires kLarge {
    if (this->grid) this->grid->putWe(this, machineCell(offset), we);
  }
  // The offset of a saved cell of a large machine ("ox", "oy"), none when it was saved broken
  // ("ib"); thumbnails colour particular cells by it.
  static std::optional<IPoint> savedOffset(const Block::JsonData& blockData) {
    if (IUtils::getJsonValue2Bool(blockData, "ib", false)) return std::nullopt;
    return IPoint{IUtils::getJsonValue2Int(blockData, "ox", 0), IUtils::getJsonValue2Int(blockData, "oy", 0)};
  }
  // The machine's block at an offset when it is a cell of this same machine type.
  template <class T>
  T* cellAt(IPoint offset) const requires kLarge {
    if (!this->grid) return nullptr;
    const IPoint c = machineCell(offset);
    if (this->grid->isOutRang(c)) return nullptr;
    Block* b = this->grid->getBlock(c);
    return b && b->blockId == this->blockId ? dynamic_cast<T*>(b) : nullptr;
  }

 protected:
  // The row's constants, the colour and the procedural sheet (a mod's machine brings its own
  // colour and sheet).
  void describeType(BlockType& type) const override {
    if (this->isMod()) {
      Base::describeType(type);
    } else {
      type.texturePath = this->getSelfTexturePath();
      type.sprites = MachineSprites::sheet(type.blockName, *spec_);
      type.thumbnailColor = spec_->thumbnailColor;
    }
    type.meltingPoint = spec_->meltingPoint;
    type.maxPress = spec_->maxPress;
  }

 private:
  const MachineSpec* spec_;
};

// The clone of the most derived machine class: class Battery : public MachineType<Battery,
// MachineBlock<SolidBlock>>.
template <class Self, class Base>
class MachineType : public Base {
 public:
  using Base::Base;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    auto b = std::make_shared<Self>(this->blockId, parentObject, blockObject);
    b->initMachine(manager);
    return b;
  }
};

}  // namespace game
