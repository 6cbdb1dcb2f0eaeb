// AttributeAlign: the align panel. The parts chosen when it opens move so that the maximum,
// centre or minimum of their common box meets that of the targets (the next selection) along
// the axes switched on. Every change re-runs from the positions at opening or at the last apply.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/handles/Selection.h"
#include "engine/ui/Text.h"
#include "game/Utils/IChangeImageButton.h"

namespace game {

class AttributeAlign {
 public:
  enum Anchor { Max, Center, Min };
  static constexpr glm::vec2 kHidden{0.0f, 9999.0f};
  static AttributeAlign* instance;

  // panel = "Canvas/align panel": toggles "X", "Y", "Z", "N max", "N center", "N min", "T max",
  // "T center", "T min", the labels "parts" and "targets", buttons "apply", "cancel", "confirm".
  explicit AttributeAlign(engine::GameObject* panel);
  ~AttributeAlign();

  void initialized();
  void show(bool on);
  void onXYZButtonClick();
  void onPartAnchor(Anchor a);
  void onTargetAnchor(Anchor a);
  void onApplyButtonClick();
  void onCancelButtonClick();
  void onConfirmButtonClick() { show(false); }
  void OnSelectionChanged();

  bool isShow = false, isInit = false;
  std::vector<engine::Handle<engine::GameObject>> partsGos, targetsGos;
  std::vector<glm::vec3> NOrgPos;
  glm::vec3 NPos{0.0f}, TPos{0.0f}, alignAxis{0.0f};
  engine::Bounds NBounds, TBounds;

 private:
  void startAlign();
  void restore();
  std::vector<engine::GameObject*> live(const std::vector<engine::Handle<engine::GameObject>>& list) const;
  engine::Handle<engine::GameObject> panel_;
  glm::vec2 position_{0.0f};
  engine::Handle<Vornak::IChangeImageButton> axes_[3], parts_[3], targets_[3];
  engine::Handle<engine::ui::Text> needAlignGoText, targetAlignGoText;
  Anchor partAnchor_ = Max, targetAnchor_ = Max;
};

}  // namespace game
