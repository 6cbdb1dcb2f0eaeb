// The sea scene's block parameters: the heat-exchange factor of the blocks' heat rule.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PoolBlockParams : public engine::Component {
 public:
  static engine::Handle<PoolBlockParams> instance;

  float temperature_diff = 5.0f;

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
