// On phones the HUD is laid out for a 1080 x 480 canvas; this sets it before the HUD reads it.
#pragma once
#include "engine/core/Component.h"

namespace game {

class CanvasPlatformChange : public engine::Component {
 public:
  static constexpr float kAndroidWidth = 1080.0f, kAndroidHeight = 480.0f;
  void awake() override;
};

}  // namespace game
