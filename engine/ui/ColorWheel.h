// ColorWheel: a colour picker drawn from code. A hue / saturation disc (hue round the rim,
// grey at the centre), a value bar and an alpha bar under it, and the current colour beside
// them. A press on the disc or a bar picks there, and a drag that began there keeps picking.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ColorWheel : public Component,
                   public PointerDownHandler,
                   public DragHandler,
                   public InitializePotentialDragHandler {
 public:
  enum class Part { None, Disc, Value, Alpha };
  struct Layout {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
    Rect value, alpha, current;
  };

  UiEvent<glm::vec4> onColorChanged;

  // hue in [0, 1) (0 red, 1/3 green, 2/3 blue), the others in [0, 1].
  static glm::vec3 hsvToRgb(float hue, float saturation, float value);
  static glm::vec3 rgbToHsv(glm::vec3 rgb);
  // Where the parts lie in a rect of the widget's local space.
  static Layout layoutOf(const Rect& r);

  glm::vec4 color() const;
  void setColor(glm::vec4 rgba);
  float hue() const { return hue_; }
  float saturation() const { return saturation_; }
  float value() const { return value_; }
  float alpha() const { return alpha_; }

  // Picks at a point of the widget's local space with the part given, or the part under it.
  Part partAt(glm::vec2 local) const;
  void pick(Part part, glm::vec2 local);

  void awake() override;
  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  RectTransform* rect() const;
  void build();
  void refresh();

  float hue_ = 0.0f, saturation_ = 0.0f, value_ = 1.0f, alpha_ = 1.0f;
  Part dragging_ = Part::None;
  Handle<Image> disc_, valueBar_, alphaBar_, current_, discMark_, valueMark_, alphaMark_;
};

}  // namespace engine::ui
