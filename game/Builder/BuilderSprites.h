// The palette's sprites, drawn in code and published as image resources: the card and entry
// backgrounds ("builder/card-selected", ...), the block swatch and the twelve card icons under
// the paths of the card table.
#pragma once

namespace game {

class BuilderSprites {
 public:
  // Draws every sprite once and (re)publishes it; safe to call again after a cache reset.
  static void install();
  static constexpr const char* kSwatch = "builder/swatch";
};

}  // namespace game
