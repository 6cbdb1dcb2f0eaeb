// Delivery of signal values between cells. A relay chain is one nested call sequence, so
// every push the signal blocks make while a value is being received goes through here: past
// kMaxDepth nested deliveries the value is dropped instead of growing the stack.
//
// Relays that refuse values not greater than the one they hold end every loop by themselves
// (each hop loses 0.01), but transmitters take every value, so a closed ring of them would
// never end; chains through wifis, transmitters and other blocks also nest one call per hop.
// A value reaching the limit has crossed kMaxDepth relays. (Cables spread a value through
// their network as one wave, so a network of cables costs one level, whatever its size.)
#pragma once
#include <cstdint>

#include "game/Utils/IPoint.h"

namespace game {

class Block;
class BlocksEngine;

class SignalNet {
 public:
  static constexpr int kMaxDepth = 2000;

  // Puts v into the cell `to` (the receiver sees the putter's side); dropped when nested
  // kMaxDepth deep or when `to` is outside the grid (silently: relays at a grid edge).
  static void put(BlocksEngine& engine, Block* putter, IPoint to, float v);
  // Puts v into the four neighbours of `from` in grid order 0, 1, 2, 3, except a cell
  // holding `skip` (the block that pushed the value in; null: none skipped).
  static void putAround(BlocksEngine& engine, Block* putter, IPoint from, float v, const Block* skip);

  // The cell lies inside the grid (asked without the grid's out-of-range log line).
  static bool inGrid(const BlocksEngine& engine, IPoint p);

  // Nesting of the delivery running now (0 outside any).
  static int depth() { return depth_; }
  // Values delivered through here, and dropped at the limit, since the process started
  // (tests and benchmarks read them).
  static int64_t putCount() { return puts_; }
  static int64_t droppedCount() { return dropped_; }

 private:
  static inline thread_local int depth_ = 0;
  static inline thread_local int64_t puts_ = 0;
  static inline thread_local int64_t dropped_ = 0;
};

}  // namespace game
