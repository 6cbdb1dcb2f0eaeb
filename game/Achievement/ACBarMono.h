// ACBarMono: the sea scene's achievement banner ("Canvas/ac"). It rests just off the screen's
// right edge at x = 5; show() slides it in to x = -165, holds it 500 frames and slides it back.
// A show during a run starts the run again with the new text.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class ACBarMono : public engine::Component {
 public:
  enum Step { Idle = 0, SlidingIn = 1, Staying = 2, SlidingOut = 3 };
  static constexpr float kRestX = 5.0f, kShownX = -165.0f;

  engine::Handle<engine::ui::Text> text;  // the text of child 0
  engine::Handle<engine::ui::RectTransform> rectTrans;
  bool startShow = false;
  float speed = 500.0f;  // canvas units per second
  int stay = 500;        // frames
  int showStack = 0;
  int step = Idle;

  void show(const std::string& message);
  float x() const;

  void start() override;
  void update() override;

 private:
  void take();
  void setX(float x);
};

}  // namespace game
