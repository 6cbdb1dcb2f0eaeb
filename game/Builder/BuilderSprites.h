// The builder's sprites, drawn in code and published as image resources: the card and entry
// backgrounds ("builder/card-selected", ...), the block swatch, the twelve card icons under the
// paths of the card table, and the saved-ship browser's rows and empty thumbnail.
#pragma once

namespace game {

class BuilderSprites {
 public:
  // Draws every sprite once and (re)publishes it; safe to call again after a cache reset.
  static void install();
  static constexpr const char* kSwatch = "builder/swatch";
  static constexpr const char* kNull = "builder/null";  // a design without a thumbnail
};

}  // namespace game
