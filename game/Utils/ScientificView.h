// ScientificView: the label that shows the career's science points.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class ScientificView : public engine::Component {
 public:
  static engine::Handle<ScientificView> instance;  // the last view started
  engine::Handle<engine::ui::Text> countText;

  void UpdateScientificCount();  // one decimal
  void start() override;
};

}  // namespace game::Vornak
