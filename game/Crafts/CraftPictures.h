// The career ship list's map marks, drawn in code and published as image resources: a hull seen
// from above, "Crafts/ship" (a parked ship) and "Crafts/ship selected".
#pragma once

namespace game::Vornak {

class CraftPictures {
 public:
  static constexpr const char* kShip = "Crafts/ship";
  static constexpr const char* kShipSelected = "Crafts/ship selected";
  // Draws both once and (re)publishes them.
  static void install();
};

}  // namespace game::Vornak
