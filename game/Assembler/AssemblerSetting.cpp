// The assembler's settings panel.
#include "game/Assembler/AssemblerSetting.h"

#include <functional>
#include <utility>

#include "engine/ui/Button.h"
#include "game/Assembler/RenderSetting.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Builder/PanelButtons.h"
#include "game/GameSetting.h"

namespace game {

// The listeners capture this, so the panel object must keep its address while its buttons can be
// clicked. A null panel skips the wiring and still ends up hidden.
AssemblerSetting::AssemblerSetting(engine::GameObject* rectTrans) : rectTrans_(rectTrans) {
  if (rectTrans) {
    if (engine::GameObject* music = rectTrans->child(1)) {
      musicButton = music->getComponent<Vornak::ISettingButton>();
      if (Vornak::ISettingButton* b = musicButton.get()) {
        // The switch is initialised before it receives the stored value, so it shows the saved
        // state from the start.
        b->init();
        b->setValue(GameSetting::isMusicOpen);
      }
    }
    listenChild(rectTrans, 1, [this] { onMusicButtonClick(); });
    auto listen = [rectTrans](const char* name, std::function<void()> fn) {
      engine::GameObject* o = rectTrans->find(name);
      if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr)
        b->onClick.addListener(std::move(fn));
    };
    listen("Resume game", [this] { show(false); });
    listen("render", [this] { onRenderButtonClick(); });
    fitPanelSprites(rectTrans);
  }
  show(false);
}

void AssemblerSetting::show(bool on) {
  shown_ = on;
  slidePanel(rectTrans_.get(), on);
}

// The setting is flipped first, then shown and saved, so button and file both take the new value.
// A missing button does not stop the save.
void AssemblerSetting::onMusicButtonClick() {
  GameSetting::isMusicOpen = !GameSetting::isMusicOpen;
  if (Vornak::ISettingButton* b = musicButton.get()) b->setValue(GameSetting::isMusicOpen);
  GameSetting::save();
}

// This panel hides even when no render settings instance exists.
void AssemblerSetting::onRenderButtonClick() {
  if (RenderSetting* r = RenderSetting::instance.get()) r->show(true);
  show(false);
}

}  // namespace game
