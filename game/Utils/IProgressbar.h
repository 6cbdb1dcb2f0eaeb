// IProgressbar: a bar whose width shows a fraction, with a percent or "value/max" label.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IProgressbar : public engine::Component {
 public:
  float percent = 0.0f;  // 0..1
  engine::Handle<engine::ui::RectTransform> bar;
  engine::Handle<engine::ui::Text> text;
  float maxBarWith = 0.0f;  // the bar's width at creation

  // Label: the whole percent, truncated, and "%".
  void setValue01(float value);
  // Label "value/max", each rounded to a whole number. A maximum of 0 shows an empty bar.
  void setValue(float value, float maxValue);

  void awake() override;

 private:
  void show(float fraction);
};

}  // namespace game::Vornak
