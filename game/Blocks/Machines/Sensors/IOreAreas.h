// The career's sea areas as the mineral detector reads them: the small area and the large
// area the ship is in, each with its ore enrichment. Career mode fills it in.
#pragma once
#include <memory>

namespace game {

class IOreArea {
 public:
  virtual ~IOreArea() = default;
  // The area's ore enrichment (its ore ratio x poor ratio), refreshed as its ores change.
  virtual float enrichment() const = 0;
};

class IOreAreas {
 public:
  virtual ~IOreAreas() = default;
  // The area the ship is in, null when it is in none. Readers keep weak references.
  virtual std::shared_ptr<const IOreArea> staySmallArea() const = 0;
  virtual std::shared_ptr<const IOreArea> stayArea() const = 0;
};

}  // namespace game
