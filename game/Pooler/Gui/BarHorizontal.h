// Horizontal HUD bars: a handle dragged along x inside the bar's touch rectangle that springs back
// to the middle on release (the roll bar). Left bars are placed from the canvas's left edge, right
// bars by a negative x from its right edge.
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BarHorizontal : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> barRectTrans;  // the handle
  std::function<void()> call;
  glm::vec4 rect{0.0f};  // touch rectangle: x minimum, y minimum, width, height (canvas units)
  bool m_isReturnCenten = false;
  bool isClickBar = false;
  float width = 0.0f;
  float startPos = 0.0f;

  void addListener(std::function<void()> listener) { call = std::move(listener); }
  virtual void setValue(float) {}
  virtual float getValue() { return 0.0f; }

  void start() override;
  void update() override;

 protected:
  // Where the touch rectangle starts along x.
  virtual float originX(float anchoredX) const { return anchoredX; }
  virtual void onDrag(float /*offset*/) {}
  void moveHandle(float x);
  float handleRatio();
  void notify() {
    if (call) call();
  }
};

class BarHorizontalLeft : public BarHorizontal {
 public:
  void setValue(float v) override { moveHandle(width * v); }
  float getValue() override { return handleRatio(); }

 protected:
  void onDrag(float offset) override;
};

class BarHorizontalRight : public BarHorizontal {
 public:
  void setValue(float v) override { moveHandle(width * v); }
  float getValue() override { return handleRatio(); }

 protected:
  float originX(float anchoredX) const override;
};

}  // namespace game
