// The power bar: a handle dragged along y inside a rectangle placed from the canvas's right edge;
// it stays where it is let go, so the power setting holds.
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class BarVertical : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> barRectTrans;  // the handle
  std::function<void()> call;
  glm::vec4 rect{0.0f};
  bool m_isReturnCenten = false;
  bool isClickBar = false;
  float hight = 0.0f;
  float startPos = 0.0f;
  engine::Handle<engine::ui::CanvasScaler> canvasScaler;

  void addListener(std::function<void()> listener) { call = std::move(listener); }
  float getValue();
  // Clamped to 0..1; the listener is not called.
  void setValue(float v);
  void addValue(float d) { setValue(getValue() + d); }

  void start() override;
  void update() override;
};

}  // namespace game
