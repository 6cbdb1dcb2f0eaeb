// A cell that moves one step at a time, bounces, dies after 50 moves and can travel inside
// other cells, which host it. While hosted it is out of the grid, hidden, and keeps the
// coordinate where it last stood free.
#pragma once
#include <memory>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class ParticleBlock : public Block {
 public:
  ParticleBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  // ---- virtual operations, after Block's ------------------------------------------------
  // Free particle: true (and the cell turned into air) once its life is spent.
  virtual bool particleDisappearRule(BlocksEngine& engine);
  virtual void particleMoveRule(BlocksEngine& engine);
  void update(BlocksEngine& engine) override;

  virtual void initParticleBlock(IBlockRegistry& /*manager*/) {}
  void setMoveDir(int dir) { moveDir = dir; }
  void setLimitMoved(bool moved) { limitMoved = moved; }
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
  // The hosted move step, run when the host cell's update runs.
  virtual void insideUpdate(BlocksEngine& engine, Block& host) { particleInsideMoveRule(engine, host); }
  void particleInsideMoveRule(BlocksEngine& engine, Block& host);
  // When hosted, the host hears of the collision.
  void collideRule();
  // Hosted: the host retires it. Free: its cell becomes air with pressure 0.
  void removeSelf();
  void jumpToOtherBlock(Block& from, Block& to);
  // Takes the cell's pressure, density, temperature and transmissivity.
  void setAttr(const Block& cell);

  int life = 50;
  int moveDir = 0;
  // (limitMoved is Block's: the particle moved at its last update and rests at the next.)
  bool isInsideOtherBlock = false;
  Block* parasiticBlock = nullptr;  // the host owns this particle while it is inside

 private:
  // Free travel keeps air's conductivity rule.
  void airTransmissivity();
  // Turns round and passes into the cell behind, without a draw.
  void bounce(Block& host);
};

}  // namespace game
