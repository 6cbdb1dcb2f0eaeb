// CompassView: turns with the submarine's heading; its first child (the card) turns back, so
// the card keeps north while the rose follows the boat.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class CompassView : public engine::Component {
 public:
  engine::Handle<engine::Transform> compassTrans, compassArrayTrans, playerTrans;

  void start() override;
  void update() override;
};

}  // namespace game
