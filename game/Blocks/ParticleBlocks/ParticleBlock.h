// A cell that moves one step at a time and can travel inside other cells, which host it.
// Here: the state a host needs; the move rules live with the particle types.
#pragma once
#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class ParticleBlock : public Block {
 public:
  ParticleBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  // The hosted move step, run when the host cell's update runs.
  virtual void insideUpdate(BlocksEngine& /*engine*/, Block& /*host*/) {}

  void onInsideOtherBlock(Block* host) {
    parasiticBlock = host;
    isInsideOtherBlock = true;
  }
  void onOutOtherBlock() {
    parasiticBlock = nullptr;
    isInsideOtherBlock = false;
  }
  bool getIsInsideOtherBlock() const { return isInsideOtherBlock; }
  Block* getParasiticBlock() const { return parasiticBlock; }

  int life = 50;
  int moveDir = 0;
  bool limitMoved = false;
  bool isInsideOtherBlock = false;
  Block* parasiticBlock = nullptr;  // the host owns this particle while it is inside
};

}  // namespace game
