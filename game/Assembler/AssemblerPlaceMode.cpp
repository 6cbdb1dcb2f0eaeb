/*
 * Switches the assembler between its three place modes and keeps the button pictures in step. The
 * constructor loads the pictures, wires the buttons and starts in the free mode. A click then goes
 * through show, which sets the mode on Assembler first and redraws the buttons after. The mode
 * itself lives in Assembler, not here.
 */
#include "game/Assembler/AssemblerPlaceMode.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/Assembler/Assembler.h"

namespace game {

engine::Handle<Vornak::ISwitchImageTextButton> AssemblerPlaceMode::NoneButton,
    AssemblerPlaceMode::MirrorButton, AssemblerPlaceMode::CenterButton;

namespace {
// Too few children yields null and leaves the action unwired. A child with a Button but no switch
// component still reacts to clicks, though null is returned.
Vornak::ISwitchImageTextButton* wired(engine::GameObject* parent, int child, std::function<void()> action) {
  engine::GameObject* o = parent && child < parent->childCount() ? parent->child(child) : nullptr;
  if (!o) return nullptr;
  if (auto* b = o->getComponent<engine::ui::Button>()) b->onClick.addListener(std::move(action));
  return o->getComponent<Vornak::ISwitchImageTextButton>();
}
}  // namespace

AssemblerPlaceMode::AssemblerPlaceMode(engine::GameObject* placeModeBtn) : placeModeBtnTrans(placeModeBtn) {
  for (int i = 0; i < 6; ++i)
    btnSprites[i] = engine::ui::Image::loadSprite("assembler/placeMode/" + std::to_string(i));
  NoneButton = wired(placeModeBtn, 0, [this] { onNoneButtonClick(); });
  MirrorButton = wired(placeModeBtn, 1, [this] { onMirrorButtonClick(); });
  CenterButton = wired(placeModeBtn, 2, [this] { onCenterButtonClick(); });
  Assembler::changePlaceMode(Assembler::PLACE_MODE_NONE);
}

// The last three arguments index btnSprites, where odd numbers are the lit pictures. Mirror passes
// 4, 3, 0: free off, mirror on, centre off. Passing showString back keeps each button's text.
void AssemblerPlaceMode::show(int mode, int none, int mirror, int centre) {
  Assembler::changePlaceMode(mode);
  const std::pair<Vornak::ISwitchImageTextButton*, int> rows[] = {
      {NoneButton.get(), none}, {MirrorButton.get(), mirror}, {CenterButton.get(), centre}};
  for (const auto& [button, sprite] : rows)
    if (button) button->change(btnSprites[sprite], button->showString);
}

void AssemblerPlaceMode::onNoneButtonClick() { show(Assembler::PLACE_MODE_NONE, 5, 2, 0); }
void AssemblerPlaceMode::onMirrorButtonClick() { show(Assembler::PLACE_MODE_MIRROR, 4, 3, 0); }
void AssemblerPlaceMode::onCenterButtonClick() { show(Assembler::PLACE_MODE_CENTER, 4, 2, 1); }

}  // namespace game
