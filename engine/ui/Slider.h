// Slider: a value between min and max set by pressing or dragging along its track. The fill
// rect stretches from the start to the value (or a Filled image's amount follows it) and the
// handle sits at the value.
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float t);

  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* rt);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* rt);

  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override;
  void onEnable() override;

 private:
  friend void registerUiComponents();
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void updateDrag(glm::vec2 screen);
  RectTransform* trackRect() const;
  int axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  }
  bool reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_, handle_;
  glm::vec2 grabOffset_{0.0f};  // where the handle was grabbed, so it does not jump
};

}  // namespace engine::ui
