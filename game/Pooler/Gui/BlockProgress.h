// BlockProgress: the bar under the HUD that shows the work progress of the selected block.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BlockProgress : public engine::Component {
 public:
  static engine::Handle<BlockProgress> instance;

  engine::Handle<engine::ui::RectTransform> bar;
  float maxBarWith = 0;

  // 0..1; outside that range (or not a number) the bar stops at its ends.
  void setValue(float percent);

  void awake() override;
  void start() override;
};

}  // namespace game
