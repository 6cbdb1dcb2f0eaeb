// DpartAttribute: the assembler's part panel "dparts attribute". It slides in while the
// selection's active object is a part and out when the selection empties; the small arrow
// beside it flips it by hand. It owns the panel's sections.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/handles/Selection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AttributeAlign;
class AttributeSelector;
class AttributeTransform;
class Dpart;

// The part whose model root the object is, or null.
Dpart* attributePartOf(engine::GameObject* object);
// The selected objects that are still in the scene (removed parts stay selected, switched off).
std::vector<engine::GameObject*> liveSelection();

class DpartAttribute {
 public:
  static constexpr glm::vec2 kShown{-74.9f, 0.0f}, kHidden{9999.0f, 0.0f};
  static DpartAttribute* instance;

  // panel = "Canvas/dparts attribute", arrow = "Canvas/selector small arrow", align =
  // "Canvas/align panel".
  DpartAttribute(engine::GameObject* panel, engine::GameObject* arrow, engine::GameObject* alignPanel);
  ~DpartAttribute();

  void show(bool show);
  void onSmallArrowClick() { show(!isShow); }
  void RuntimeSelection_SelectionChanged(const engine::handles::Selection::Objects& deselected);

  bool isShow = false;
  engine::Handle<engine::GameObject> dpartAttributeObject;
  engine::Handle<engine::ui::RectTransform> dpartAttributeTrans;
  engine::Handle<engine::ui::Image> smallArrowImage;
  std::unique_ptr<AttributeSelector> selector;
  std::unique_ptr<AttributeTransform> transform;
  std::unique_ptr<AttributeAlign> align;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
