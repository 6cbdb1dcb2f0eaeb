// Keeps a sea-surface object under the submarine, just below the still sea line (height -0.02).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class WaterFollow : public engine::Component {
 public:
  static constexpr float kSurfaceY = -0.02f;

  engine::Handle<engine::Transform> selfSubTrans;  // the submarine's transform

  void start() override;
  void update() override;
};

}  // namespace game
