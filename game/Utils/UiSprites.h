// The widget sprites, drawn in code at start-up and published as image resources under "UI/"
// ("UI/panel", "UI/knob", ...), so templates name them like any other image.
#pragma once
#include <string>
#include <vector>

namespace game {

class UiSprites {
 public:
  // Draws every sprite once and (re)publishes it; safe to call again after a resource cache reset.
  static void install();
  static std::vector<std::string> paths();
  // The sprite of that path drawn at a size of its own (so a panel's corners are not
  // stretched), published as "<path>@<w>x<h>"; that path, or empty for an unknown sprite.
  static std::string sized(const std::string& path, int width, int height);
};

}  // namespace game
