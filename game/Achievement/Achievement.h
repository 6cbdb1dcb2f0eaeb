// Achievement: the achievement screen (scene "Achievement", reached from the main menu). It makes
// a registry of its own, so each goal shows the state stored for it, and lists the goals in id
// order, one 220-unit row each. "Canvas/Back" goes back to the menu.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Achievement/ACCell.h"
#include "game/Achievement/ACManager.h"
#include "game/Utils/IScrollView.h"

namespace game {

class Achievement : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Achievement";
  static constexpr float kCellHeight = 220.0f;

  engine::Handle<Vornak::IScrollView> iScrollView;
  std::unique_ptr<ACManager> achManager;
  std::vector<ACCell> cells;

  Achievement();
  ~Achievement() override;
  void start() override;
};

}  // namespace game
