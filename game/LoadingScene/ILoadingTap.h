// The loading scene's tip: "Tap" and one of the tips "tap0".."tap8" of the "tap" table.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class ILoadingTap : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> tapText;

  // The tip number for a random value in [0, 1]: 0 to 8, 9 only for exactly 1.
  static int tipIndex(float random01) { return static_cast<int>(random01 * 9.0f); }
  static std::string tipText(int index);

  void start() override;
};

}  // namespace game
