// The menu's pictures, drawn in code and published as image resources: the six loading pictures
// "Menu/Loading/n0".."n2" (waves of AI boats: a dark sea) and "s0".."s2" (a calm sunlit sea), and
// the career sea's map "Menu/map".
#pragma once
#include <string>
#include <vector>

namespace game {

class MenuPictures {
 public:
  static constexpr const char* kMap = "Menu/map";
  // Draws every picture once and (re)publishes it; safe to call again after a resource cache reset.
  static void install();
  static std::vector<std::string> paths();
};

}  // namespace game
