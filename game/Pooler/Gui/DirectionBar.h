// A three-position vertical switch: dragged along y, it reads -1 low, 0 in the middle, +1 high and
// snaps to the nearest of the three places on release.
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class DirectionBar : public engine::Component {
 public:
  static constexpr float kRectOffsetX = 800.0f;  // the touch rectangle sits this far right of the anchor

  engine::Handle<engine::ui::RectTransform> barRectTrans;  // the handle
  glm::vec4 rect{0.0f};
  std::function<void()> call;
  bool isClickBar = false;
  float hight = 0.0f;
  float startPos = 0.0f;
  int value = 0;

  void addListener(std::function<void()> listener) { call = std::move(listener); }
  int getDirectionValue() const { return value; }
  // Stores v; the handle goes to the top for 1, the bottom for -1, the middle for 0, else stays.
  void setDirectionValue(int v);

  void start() override;
  void update() override;

 private:
  float handleY();
  void moveHandle(float y);
};

}  // namespace game
