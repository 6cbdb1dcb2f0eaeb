// Cable relay: acceptance test, relay to the other neighbours, decay per tick.
//
// A value entering a network of cables spreads through it as one wave, cable to cable in
// order of distance, instead of one nested call per hop. Every cable ends holding what the
// hop-by-hop relay leaves there (the entry value less 0.01 per hop of its shortest path, or
// its own held value when that is not smaller) and pushes that value, once, into its
// neighbours that are not cables. The hop-by-hop relay reaches the same values but offers a
// cell every longer path first: a 60 x 60 block of cables then costs millions of calls per
// tick and nests as deep as its longest path.
#include "game/Blocks/Machines/Signal/Cable.h"

#include <algorithm>

#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

std::vector<SyntInfo> Cable::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"copper", 1}}, 1);
}

void Cable::update(BlocksEngine& engine) {
  MachineType::update(engine);
  voltage = std::max(0.0f, voltage - kDecayPerTick);
}

void Cable::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  if (!(value > 0.0f) || !(value > voltage) || !grid) return;
  BlocksEngine& engine = *grid;
  voltage = value;

  struct Reached {
    BlockPtr cable;  // kept alive for the wave: a push below may retire blocks
    Block* putter;   // the block that gave it the value (not pushed back into)
    float value;
  };
  std::vector<Reached> wave{{selfRef(), putter, value}};
  if (!wave.front().cable) return;  // not in its cell (detached or retired)
  for (size_t i = 0; i < wave.size(); ++i) {
    auto* c = static_cast<Cable*>(wave[i].cable.get());
    // Superseded by a greater value a nested push brought in; that one spread already.
    if (c->voltage != wave[i].value || c->isNeedDelete()) continue;
    const float out = c->voltage - Voltage_Drop;
    for (int d = 0; d < 4; ++d) {
      const IPoint to = c->coor.getDirPoint(d);
      if (!SignalNet::inGrid(engine, to)) continue;
      BlockPtr n = engine.getBlockRef(to);
      if (!n || n.get() == wave[i].putter) continue;
      if (auto* next = dynamic_cast<Cable*>(n.get())) {
        if (!(out > 0.0f) || !(out > next->voltage)) continue;
        next->voltage = out;
        wave.push_back({std::move(n), c, out});
      } else {
        SignalNet::put(engine, c, to, out);
      }
    }
  }
}

void Cable::putWeMethod(Block* block, Block* putter) {
  if (!grid || !block || block == putter) return;
  SignalNet::put(*grid, this, block->coor, voltage - Voltage_Drop);
}

}  // namespace game
