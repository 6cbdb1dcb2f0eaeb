// ILangImage: shows the picture of the selected language when one is given for it.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game::Vornak {

class ILangImage : public engine::Component {
 public:
  std::vector<engine::ui::SpritePtr> langSprite;  // by GameSetting::lang
  engine::Handle<engine::ui::Image> image;
  void start() override;
};

}  // namespace game::Vornak
