// IFontCheck: a development aid that reports, and can replace, texts without the game's font.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Font.h"

namespace game::Vornak {

class IFontCheck : public engine::Component {
 public:
  engine::ui::FontPtr orgFont;  // the font to report and replace
  engine::ui::FontPtr toFont;

  void start() override;  // reports every active text of the scene; nothing on the phone build
  void changeFont();
  void changeTextBold2Normal();
};

}  // namespace game::Vornak
