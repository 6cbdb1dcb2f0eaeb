// WaveMono: the banner that announces a wave of AI boats. It slides in from the right, holds
// 100 frames, slides out to the left and then calls its finish listener (the sea scene starts
// the wave's boats there).
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class WaveMono : public engine::Component {
 public:
  enum Step { Idle = 0, SlidingIn = 1, Holding = 2, SlidingOut = 3 };
  static constexpr float kOffset = 1380.0f;  // canvas units off screen on either side
  static constexpr int kHoldFrames = 100;

  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::ui::RectTransform> rectTrans;
  std::function<void()> call;
  int step = Idle;
  float speed = 1000.0f;  // canvas units per second
  int showStack = 0;

  // The label for that wave, e.g. "Wave 12 is coming".
  static std::string label(int wave);
  void startShow(int wave);
  void init();
  void setShowFinishedListener(std::function<void()> listener) { call = std::move(listener); }

  void start() override;
  void update() override;

 private:
  float x() const;
  void setX(float x);
};

}  // namespace game
