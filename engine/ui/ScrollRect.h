// ScrollRect: moves its content inside a viewport by dragging (with inertia after release) and
// by the wheel. Elastic lets the content overshoot and springs it back; Clamped stops it at the
// edges. Pair the viewport with a Mask to hide what lies outside.
//
//   normalizedPosition  x 0 = content's left edge at the viewport's left, 1 = right edge at right
//                       y 0 = bottom edge at the bottom, 1 = top edge at the top
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  UiEvent<glm::vec2> onValueChanged;  // normalized position

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* rt) { content_ = rt; }
  // Its own rect when none is set.
  RectTransform* viewport() const;
  void setViewport(RectTransform* rt) { viewport_ = rt; }
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  // Fraction of the speed left after one second of gliding.
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }
  float scrollSensitivity() const { return sensitivity_; }
  void setScrollSensitivity(float s) { sensitivity_ = s; }
  glm::vec2 velocity() const { return velocity_; }
  void setVelocity(glm::vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }

  glm::vec2 contentSize() const;
  // Sets the content's size (its size delta, for anchors that do not stretch).
  void setContentSize(glm::vec2 size);
  glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);

  void onInitializePotentialDrag(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;
  void onScroll(PointerEventData& e) override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  friend void registerUiComponents();
  struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
  };
  Bounds viewBounds() const;
  Bounds contentBounds() const;  // in viewport space, grown to the view where smaller
  glm::vec2 calculateOffset(glm::vec2 delta) const;
  void setContentPosition(glm::vec2 anchored);
  void setNormalized(int axis, float value);
  glm::vec2 viewportLocal(glm::vec2 screen) const;

  Handle<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 30.0f;  // canvas units per wheel notch: about a line
  glm::vec2 velocity_{0.0f};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f}, contentStart_{0.0f};
  glm::vec2 prevPosition_{0.0f};
  Bounds prevView_, prevContent_;
};

}  // namespace engine::ui
