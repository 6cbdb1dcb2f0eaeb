// IChangeImageButton: a button that flips a bool on each click and shows one of two pictures.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game::Vornak {

class IChangeImageButton : public engine::Component {
 public:
  bool value = false;
  bool manualChangeImagel = false;  // the owner sets the picture itself
  engine::ui::SpritePtr trueSprite, falseSprite;
  engine::Handle<engine::ui::Image> image;  // taken at creation
  std::function<void()> call;               // run on every click

  void addListener(std::function<void()> listener) { call = std::move(listener); }
  void setValue(bool v);
  void onClick();

  void awake() override;
};

}  // namespace game::Vornak
