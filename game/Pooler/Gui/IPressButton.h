// IPressButton: a hold button, true while the pointer that went down on it stays down.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class IPressButton : public engine::Component {
 public:
  engine::ui::SpritePtr trueSprite, falseSprite;
  int pressId = -1;
  bool value = false;
  bool lastValue = false;
  engine::Handle<engine::ui::RectTransform> rt;
  engine::Handle<engine::ui::Canvas> parentCanvas;
  engine::Handle<engine::ui::Image> image;
  std::function<void()> call;  // on every change made by the pointer

  void setValueChangeListener(std::function<void()> action) { call = std::move(action); }
  // Value and picture, without calling the listener.
  void setValue(bool b);
  void setImageValue(bool b);

  void awake() override;
  void update() override;
};

}  // namespace game
