// DeepGauge: the depth text, the vertical speed text and the arrow of the depth scale.
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class DeepGauge {
 public:
  static constexpr float kArrowPerMetre = -0.06f;  // canvas units per metre on the scale
  static constexpr float kScaleDepth = 3000.0f;    // the scale's end: deeper leaves the arrow

  DeepGauge();

  // Metres below the sea line (negative above it).
  void setDeep(float deep);
  // Metres per second, up positive.
  void setVerticalSpeed(float vSpeed);

  engine::Handle<engine::ui::Text> deepText1, vspeedText;
  engine::Handle<engine::ui::RectTransform> deepArrTrans;
};

}  // namespace game
