/*
 * Ties the component names used in scene documents to their C++ types, each with a reader that
 * fills the component's public fields. The same call also sets up what these scenes share: it
 * publishes the drawn menu pictures, gives the assembler's selector a way to choose the loading
 * picture, and hooks the main station's cargo counts into the career reset. That hook sits behind
 * a function-local static, so a repeated call does not add it a second time.
 */
#include "game/Menu/MenuComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Assembler/AssemblerSenceSelector.h"
#include "game/LoadingScene/AsyncLoadScene.h"
#include "game/LoadingScene/ILoadingTap.h"
#include "game/Menu/BackButton.h"
#include "game/Menu/MainMenu.h"
#include "game/Menu/MenuPictures.h"
#include "game/Menu/Setting.h"
#include "game/Menu/SettingControl.h"
#include "game/Menu/VersionCode.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"

namespace game {
namespace {

using engine::FieldReader;

// T cannot be deduced from a lambda, so callers name it and the lambda then converts to
// std::function. Without a reader an empty function is passed on, as for VersionCode, which has no
// fields to fill.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerMenuComponentTypes() {
  MenuPictures::install();
  // The strings are the names looked up in the document, so renaming a C++ member is harmless
  // while changing a string breaks the link to existing documents. The toast handle is not filled
  // here.
  add<MainMenu>("MainMenu", [](MainMenu& m, FieldReader& r) {
    r.ref("buttonsRectTransform", m.buttonsRectTransform);
    r.read("speed", m.speed);
    r.ref("startGameButton", m.startGameButton);
    r.ref("tutorialButton", m.tutorialButton);
    r.ref("achievementButton", m.achievementButton);
    r.ref("settingButton", m.settingButton);
    r.ref("modButton", m.modButton);
    r.ref("exitGameButton", m.exitGameButton);
    r.ref("blueprintButton", m.blueprintButton);
    r.ref("assemblerButton", m.assemblerButton);
    r.ref("researchButton", m.researchButton);
    r.ref("stationsButton", m.stationsButton);
    r.ref("craftsButton", m.craftsButton);
    r.ref("shopButton", m.shopButton);
    r.ref("mapButton", m.mapButton);
    r.ref("shipsDownloadButton", m.shipsDownloadButton);
    r.ref("BackButton", m.BackButton);
  });
  add<Setting>("Setting", [](Setting& s, FieldReader& r) {
    r.ref("languageButton", s.languageButton);
    r.ref("aiButton", s.aiButton);
    r.ref("careerButton", s.careerButton);
    r.ref("channel100Button", s.channel100Button);
    r.ref("musicButton", s.musicButton);
    r.ref("renderUnderwaterEffectButton", s.renderUnderwaterEffectButton);
    r.ref("renderLightbeamButton", s.renderLightbeamButton);
    r.ref("resetCareerButton", s.resetCareerButton);
    r.ref("controlSettingButton", s.controlSettingButton);
    r.ref("openUserButton", s.openUserButton);
    r.ref("waveButton", s.waveButton);
  });
  add<SettingControl>("SettingControl", [](SettingControl& c, FieldReader& r) {
    r.ref("list", c.list);
    r.read("rowHeight", c.rowHeight);
    r.read("columnWidth", c.columnWidth);
  });
  add<BackButton>("BackButton", [](BackButton& b, FieldReader& r) { r.read("target", b.target); });
  add<VersionCode>("VersionCode");
  add<AsyncLoadScene>("AsyncLoadScene", [](AsyncLoadScene& a, FieldReader& r) {
    r.ref("background", a.background);
    r.ref("progressbar", a.progressbar);
  });
  add<ILoadingTap>("ILoadingTap", [](ILoadingTap& t, FieldReader& r) { r.ref("tapText", t.tapText); });

  // The sea road from the assembler picks the loading picture.
  AssemblerSenceSelector::setLoadingSprite = [](const std::string& path) {
    // The sprite is a static member, so the picture can be chosen before any AsyncLoadScene
    // component exists.
    AsyncLoadScene::sprite = engine::ui::Image::loadSprite(path);
  };
  // What the builder read of the main station's stock goes with the career.
  static const bool clearsAdded =
      (ISecretLoad::addCareerClear([] { Pooler::mainStationRemaindeCargoCounts.clear(); }), true);
  (void)clearsAdded;
}

}  // namespace game
