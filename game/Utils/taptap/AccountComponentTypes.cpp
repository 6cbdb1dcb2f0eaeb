/*
 * Ties the scene name of each account component to its C++ type and to a small reader that fills
 * its fields from the scene data. Button and text fields are read as references, the platform
 * switches as plain values, and types with nothing to load are registered by name alone.
 * Registration ends by setting the two interstitial hooks, so a single call prepares both the
 * components and the adverts.
 */
#include "game/Utils/taptap/AccountComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Builder/Builder.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Utils/IVideoAD.h"
#include "game/Utils/KestruneAndroidEnter.h"
#include "game/Utils/PlatformAdaptor.h"
#include "game/Utils/taptap/DiamondView.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "game/Utils/taptap/Policy.h"
#include "game/Utils/taptap/TapSdkLogin.h"
#include "game/Utils/taptap/UserView.h"

namespace game {
namespace {

using engine::FieldReader;

// T has to be spelled out by the caller because it cannot be deduced from a lambda. Without a
// reader, as in add<LoginHandle>("LoginHandle"), an empty std::function is handed on.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerAccountComponentTypes() {
  add<Policy>("Policy", [](Policy& p, FieldReader& r) {
    r.ref("agreeButton", p.agreeButton);
    r.ref("disagreeButton", p.disagreeButton);
    r.ref("agreementButton", p.agreementButton);
    r.ref("policyButton", p.policyButton);
  });
  add<TapSdkLogin>("TapSdkLogin", [](TapSdkLogin& t, FieldReader& r) {
    r.ref("TapTapLoginButton", t.TapTapLoginButton);
    r.ref("TapOverseaLoginButton", t.TapOverseaLoginButton);
  });
  add<LoginViaNull>("LoginViaNull");
  add<SteamManager>("SteamManager");
  add<ISteamUsername>("ISteamUsername");
  add<SteamInStart>("SteamInStart");
  add<LoginViaSteam>("LoginViaSteam");
  add<SteamInGameScene>("SteamInGameScene");
  add<LoginHandle>("LoginHandle");
  add<DiamondView>("DiamondView", [](DiamondView& v, FieldReader& r) {
    r.ref("diamondCountText", v.diamondCountText);
    r.ref("addButton", v.addButton);
  });
  add<UserView>("UserView", [](UserView& v, FieldReader& r) {
    r.ref("userNameText", v.userNameText);
    r.ref("userInfoButton", v.userInfoButton);
  });
  add<IVideoAD>("IVideoAD");
  add<PlatformAdaptor>("PlatformAdaptor", [](PlatformAdaptor& p, FieldReader& r) {
    r.read("onlyMobile", p.onlyMobile);
    r.read("onlyDesktop", p.onlyDesktop);
    r.read("onlyEditor", p.onlyEditor);
  });
  // Done here so that registering the components is enough. The hooks are plain assignments, so a
  // repeated call only sets the same values again.
  wireAdvertHooks();
}

void wireAdvertHooks() {
  // The editors' and the sea menus' scene changes show the interstitial advert.
  Builder::requestInterstitial = &KestruneAndroidEnter::CallShowInterstitialAD;
  PoolerMenu::requestInterstitial = &KestruneAndroidEnter::CallShowInterstitialAD;
}

}  // namespace game
