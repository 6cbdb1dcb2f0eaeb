// The render settings panel.
#include "game/Assembler/RenderSetting.h"

#include "engine/core/GameObject.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Builder/PanelButtons.h"
#include "game/GameSetting.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Set in awake and start and emptied in onDestroy; showPanel reaches the panel through it.
engine::Handle<RenderSetting> RenderSetting::instance;

namespace {
// Gives an empty handle when the panel has too few children or the child has no setting button.
// The button is initialised before it receives its value.
engine::Handle<Vornak::ISettingButton> settingButton(engine::GameObject* panel, int child, bool value) {
  engine::GameObject* o = child < panel->childCount() ? panel->child(child) : nullptr;
  Vornak::ISettingButton* b = o ? o->getComponent<Vornak::ISettingButton>() : nullptr;
  if (b) {
    b->init();
    b->setValue(value);
  }
  return b;
}
}  // namespace

void RenderSetting::awake() { instance = this; }

void RenderSetting::start() {
  instance = this;
  renderUnderwaterEffectButton = settingButton(gameObject(), 1, GameSetting::renderUnderwaterEffect);
  renderLightbeamButton = settingButton(gameObject(), 2, GameSetting::renderLightbeam);
  listenChild(gameObject(), 1, [this] { onUnderwaterEffectButtonClick(); });
  listenChild(gameObject(), 2, [this] { onLightbeamButtonClick(); });
  listenChild(gameObject(), 3, [this] { show(false); });
  fitPanelSprites(gameObject());
  // Opened before it started (the same frame as the scene): it stays open.
  if (!shown_) show(false);
}

// Clears the handle only while it still names this panel, so destroying an old panel late cannot
// drop a newer one that has already registered itself.
void RenderSetting::onDestroy() {
  if (instance.get() == this) instance = {};
}

// The flag is recorded as well as the move, because start() reads it to tell whether the panel was
// opened earlier.
void RenderSetting::show(bool on) {
  shown_ = on;
  slidePanel(gameObject(), on);
}

// The setting is flipped first and the button then shows the result, so the two cannot drift
// apart. Without a button the setting still changes and is saved.
void RenderSetting::onUnderwaterEffectButtonClick() {
  GameSetting::renderUnderwaterEffect = !GameSetting::renderUnderwaterEffect;
  if (Vornak::ISettingButton* b = renderUnderwaterEffectButton.get())
    b->setValue(GameSetting::renderUnderwaterEffect);
  GameSetting::save();
}

void RenderSetting::onLightbeamButtonClick() {
  GameSetting::renderLightbeam = !GameSetting::renderLightbeam;
  if (Vornak::ISettingButton* b = renderLightbeamButton.get()) b->setValue(GameSetting::renderLightbeam);
  GameSetting::save();
}

void RenderSetting::showPanel(bool on) {
  if (RenderSetting* r = instance.get()) return r->show(on);
  Log::input().info("no render settings panel in this scene");
}

}  // namespace game
