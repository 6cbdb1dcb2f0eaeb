// What a tap in the 3D view hands its click to. Stations, station components and parked ships
// are scene components that also derive from this; PoolerInput picks, on the object the tap hit:
//   tag "station"       its StationComponent target, else its Station target
//   tag "preload ship"  the first ShipPreload target from the hit object up through its parents
// and calls onPoolerClick. Anything else, or no such target, and the tap does nothing.
#pragma once

namespace game {

class PoolerClickTarget {
 public:
  enum class Kind { StationComponent, Station, ShipPreload };

  virtual ~PoolerClickTarget() = default;
  virtual Kind clickKind() const = 0;
  virtual void onPoolerClick() = 0;
};

}  // namespace game
