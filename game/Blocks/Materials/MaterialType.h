// The clone every material class shares: a fresh block of the prototype's id, of the most
// derived class, with its row's links resolved (initMaterial of its phase base).
#pragma once
#include <memory>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

template <class Self>
BlockPtr cloneMaterial(const Block& prototype, BlocksEngine* parentObject, IBlockRegistry& manager,
                       CellObjectId blockObject) {
  auto b = std::make_shared<Self>(prototype.blockId, parentObject, blockObject);
  b->initMaterial(manager);
  return b;
}

// A material class with rules of its own: class Oil : public MaterialType<Oil, MaterialLiquid>.
template <class Self, class Base>
class MaterialType : public Base {
 public:
  using Base::Base;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<Self>(*this, parentObject, manager, blockObject);
  }
};

}  // namespace game
