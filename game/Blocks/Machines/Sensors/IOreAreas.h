// The career's sea areas as the mineral detector and the drills read them: the small area and
// the large area the ship is in, each with its ore enrichment and its ore pick. Career mode
// fills it in.
#pragma once
#include <memory>

namespace game {

class Block;

class IOreArea {
 public:
  virtual ~IOreArea() = default;
  // The area's ore enrichment (its ore ratio x poor ratio), refreshed as its ores change.
  virtual float enrichment() const = 0;
  // One drill pick from the area's ore mix, which depletes the area when the ore runs out
  // there. Null when nothing can be picked: the drill takes stone.
  virtual const Block* randomOreBlock() { return nullptr; }
};

class IOreAreas {
 public:
  virtual ~IOreAreas() = default;
  // The area the ship is in, null when it is in none. Readers keep weak references; the
  // areas are handed out writable because a drill's pick depletes them.
  virtual std::shared_ptr<IOreArea> staySmallArea() const = 0;
  virtual std::shared_ptr<IOreArea> stayArea() const = 0;
};

}  // namespace game
