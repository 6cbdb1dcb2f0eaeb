// A self-centring vertical bar: a handle dragged along y that returns to the middle on release.
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class PitchBar : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> barRectTrans;  // the handle
  std::function<void()> call;
  glm::vec4 rect{0.0f};
  bool m_isReturnCenten = false;
  bool m_isClickBar = false;
  float height = 0.0f;
  float startPos = 0.0f;
  engine::Handle<engine::ui::CanvasScaler> canvasScaler;  // of "Canvas"

  void addListener(std::function<void()> listener) { call = std::move(listener); }
  void setValue(float v);
  float getValue();
  bool isClickBar() const { return m_isClickBar; }

  void start() override;
  void update() override;

 private:
  void moveHandle(float y);
};

}  // namespace game
