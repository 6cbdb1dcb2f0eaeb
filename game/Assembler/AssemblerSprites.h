// The assembler's top-bar icons, drawn in code and published as image resources
// ("assembler/save", ...): a light glyph on the button plate, and the switches' on and off
// forms ("assembler/weight-on", "-off").
#pragma once

namespace game {

class AssemblerSprites {
 public:
  // Draws every sprite once and (re)publishes it; safe to call again after a cache reset.
  static void install();
};

}  // namespace game
