// Hides, when its object is created, an object meant for another platform: onlyMobile ones in a
// desktop build, onlyDesktop ones in the phone build, onlyEditor ones everywhere (the game never
// runs inside an editor).
#pragma once

#include "engine/core/Component.h"

namespace game {

class PlatformAdaptor : public engine::Component {
 public:
  bool onlyMobile = false;
  bool onlyDesktop = false;
  bool onlyEditor = false;

  // Whether the object stays shown on a platform.
  static bool shownOn(bool isAndroid, bool inEditor, bool onlyMobile, bool onlyDesktop, bool onlyEditor);

  void awake() override;
};

}  // namespace game
