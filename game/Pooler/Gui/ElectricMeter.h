// ElectricMeter: the ship's charge as a bar and "stored/capacity", and the charge rate, a new
// figure every 129 frames (the change over that span × 0.0434, "u/t").
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class ElectricMeter {
 public:
  static constexpr int kRateFrames = 128;
  static constexpr float kRateFactor = 0.0434f;
  static constexpr float kMaxShownRate = 1000.0f;

  ElectricMeter();

  void setMaxElectirc(float m);
  void setElectric(float e);
  float getElectric() const { return electric; }
  float getMaxElectric() const { return max_electric; }
  // Every frame.
  void updataPower();

  engine::Handle<engine::ui::RectTransform> electricBar;
  engine::Handle<engine::ui::Text> electricText, electricSpeedText;
  float barWith = 0;
  float max_electric = 0, electric = 0, last_electric = 0, speed_electric = 0, last_speed_electric = 0;
  int last_stack = 0, last_e_history_stack = 0;

 private:
  void redraw();
};

}  // namespace game
