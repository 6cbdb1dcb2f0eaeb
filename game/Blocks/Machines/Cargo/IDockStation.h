// The cargo store of the station the submarine is docked at, as the item depositor and
// extractor see it; the career stations implement it.
#pragma once

namespace game {

class IDockStation {
 public:
  virtual ~IDockStation() = default;
  // How many of `count` units of the id fit in the store of its store tag (solid 1, liquid 2);
  // count itself for tag 0. Ids the station's book has no entry for fit 0 times.
  virtual int isCanAddCargos(int blockId, int count) const = 0;
  // Adds, clamped to the free room of the store of the id's tag; nothing for other tags.
  virtual void addCargos(int blockId, int count) = 0;
  // The station holds at least count units of the id.
  virtual bool IsContainCargo(int blockId, int count) const = 0;
  // Removes, never below 0; the store's total falls by what was really removed.
  virtual void removeCargos(int blockId, int count) = 0;
};

}  // namespace game
