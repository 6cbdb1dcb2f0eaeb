// ITutorialCreator: in the builder, sea and assembler scenes, builds the running tutorial's overlay
// under "Canvas" when the scene starts.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ITutorialCreator : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
