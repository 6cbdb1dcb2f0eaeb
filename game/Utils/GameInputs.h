// GameInputs: a development component that logs the mouse position every frame.
#pragma once
#include "engine/core/Component.h"

namespace game {

class GameInputs : public engine::Component {
 public:
  void update() override;
};

}  // namespace game
