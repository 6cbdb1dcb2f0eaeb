// The builder's settings switches.
#include "game/Builder/BuilderSetting.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSetting.h"
#include "game/Utils/ISettingButton.h"
#include "game/Utils/IToast.h"

namespace game {

namespace {
// Hands out a reference to the global setting itself, so onSwitchClick can flip it in place. Music
// leaves the switch and shares the final return, which also gives every path a value.
bool& settingOf(BuilderSetting::Switch which) {
  switch (which) {
    case BuilderSetting::Ai: return GameSetting::isCreateAi;
    case BuilderSetting::Career: return GameSetting::isCareer;
    case BuilderSetting::Channel100: return GameSetting::isChannel100Activity;
    case BuilderSetting::Music: break;
  }
  return GameSetting::isMusicOpen;
}
}  // namespace

BuilderSetting::BuilderSetting(engine::GameObject* rectTrans) : object_(rectTrans) {
  if (rectTrans) {
    // A Switch value serves as both child index and slot in switches_, so the enum must keep
    // matching the panel's child order. The array has Music + 1 = 5 slots, and slot 0 stays empty.
    for (Switch s : {Ai, Career, Channel100, Music})
      if (engine::GameObject* child = rectTrans->child(s)) {
        // The label says the switch's state; a plain button only flips it.
        if (auto* label = child->getComponent<Vornak::ISettingButton>()) {
          switches_[s] = label;
          label->init();
          label->setValue(settingOf(s));
        }
        if (auto* b = child->getComponent<engine::ui::Button>())
          b->onClick.addListener([this, s] { onSwitchClick(s); });
      }
    if (engine::GameObject* resume = rectTrans->find("Resume game"))
      if (auto* b = resume->getComponent<engine::ui::Button>())
        b->onClick.addListener([this] { show(false); });
  }
  show(false);
}

// As with the builder's menu, the panel is moved and not deactivated: x is 0 when shown and 1000
// when hidden.
void BuilderSetting::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get())
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(o->transform()))
      rect->setAnchoredPosition({on ? 0.0f : 1000.0f, 0.0f});
}

bool BuilderSetting::value(Switch which) { return settingOf(which); }

// The flip comes first because both the label and the saved file take the new value. If isCareer
// was false, it becomes true, the label is set to true and true is saved. A switch without a label
// still flips and saves.
void BuilderSetting::onSwitchClick(Switch which) {
  bool& setting = settingOf(which);
  setting = !setting;
  if (Vornak::ISettingButton* label = switches_[which].get()) label->setValue(setting);
  GameSetting::save();
  if (which == Career)
    if (auto* toast = Vornak::IToast::instance.get())
      toast->show("Return to the main menu and enter it again before it takes effect.", 100);
}

}  // namespace game
