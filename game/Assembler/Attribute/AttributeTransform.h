// AttributeTransform: the part panel's exact steps — quarter turns, centring, copy, mirror,
// one coordinate copied from the first selected object to the second, the drag-plane height,
// the mass-centre offset and the scale ratio. Only parts still in the scene are moved, copied
// or mirrored: a removed part that is still selected stays as it is.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class AttributeTransform {
 public:
  static AttributeTransform* instance;

  // section = the panel's "transform" object: children 1 to 9 are the turn, centre, copy,
  // mirror and align buttons; the others are found by name.
  explicit AttributeTransform(engine::GameObject* section);
  ~AttributeTransform();

  void rotation(glm::vec3 axis);
  void center(glm::vec3 axis);
  void onCopyButtonClick();
  void onMirrorButtonClick();
  // The second selected object takes the first's local coordinate (0 x, 1 y, 2 z).
  void onAlignmentButtonClick(int axis);
  void onSetPlaneButtonClick();
  void onMassCenterUpClick();
  void onMassCenterDownClick();
  void onMassCenterResetClick();
  void onScaleUpClick();
  void onScaleDownClick();
  // "x" and the ratio with one decimal.
  void UpdateScaleRatioText();

  engine::Handle<engine::ui::Text> scaleRatioText;
};

}  // namespace game
