// AssemblerPlaceMode: the three place-mode buttons under "PlaceModeBtn" (free, mirror, centre)
// and their pictures "assembler/placeMode/0".."5" (centre off, on; mirror off, on; free off, on).
#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Utils/ISwitchImageTextButton.h"

namespace game {

class AssemblerPlaceMode {
 public:
  static engine::Handle<Vornak::ISwitchImageTextButton> NoneButton, MirrorButton, CenterButton;
  engine::Handle<engine::GameObject> placeModeBtnTrans;
  std::array<engine::ui::SpritePtr, 6> btnSprites;

  explicit AssemblerPlaceMode(engine::GameObject* placeModeBtn);

  void onNoneButtonClick();
  void onMirrorButtonClick();
  void onCenterButtonClick();

 private:
  void show(int mode, int none, int mirror, int centre);
};

}  // namespace game
