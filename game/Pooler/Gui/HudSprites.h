// The HUD's own sprites, drawn in code and published as image resources: the fire button's
// pictures "Pooler/fire/0" to "Pooler/fire/4" (0 the grid's weapons, 2 and 4 the part weapons)
// and the aiming view's overlay.
#pragma once

namespace game {

class HudSprites {
 public:
  static constexpr int kFireCount = 5;
  static constexpr const char* kAimMask = "Pooler/aim_mask";
  static void install();
};

}  // namespace game
