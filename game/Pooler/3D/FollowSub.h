// Keeps its object on the submarine's position (not its turn): the 3D camera's parent while the
// view lock is off, so the view follows the boat without rolling with it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class FollowSub : public engine::Component {
 public:
  engine::Handle<engine::Transform> selfSubTrans;  // the submarine's transform

  void start() override;
  void update() override;
};

}  // namespace game
