// ISwitchImageTextButton: a button that shows either its icon or a translated word; all live
// buttons can be switched together.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class ISwitchImageTextButton : public engine::Component {
 public:
  engine::ui::SpritePtr imageSprite;     // icon
  engine::ui::SpritePtr showTextSprite;  // plain background for text mode
  std::string showString;                // label key
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> text;  // child 0
  bool isShowText = false;
  // The buttons that have started and are not destroyed.
  static std::vector<engine::Handle<ISwitchImageTextButton>> buttonsList;

  void setShow(bool showText);
  void switchTextImage() { setShow(!isShowText); }
  void change(engine::ui::SpritePtr icon, const std::string& key);
  static void setGlobalShow(bool showText);
  static void switchGlobalTextImage();
  void OnShowText();
  void OnShowImage();

  void start() override;
  void onDestroy() override;
};

}  // namespace game::Vornak
