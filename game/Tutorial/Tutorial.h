// Tutorial: the tutorial screen, twelve tutorial buttons, the web help page and the way back.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class Tutorial : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Tutorial";

  struct Entry {
    const char* field;  // the button's field in documents
    engine::Handle<engine::ui::Button> Tutorial::*button;
    const char* scene;
    const char* name;
  };

  engine::Handle<engine::ui::Button> textTutorialButton, interfaceOperationButton, quickLearnButton,
      steamEngineButton, miningButton, obtainScientificButton, oreSmeltingButton, electricPowerButton,
      nuclearFuelButton, circuitFoundationButton, craneButton, construction3DButton, useOfTurretsButton;

  // Button, first scene and name of each tutorial, in the screen's order.
  static const Entry kTutorials[12];

  // The game's help pages in the browser: the Chinese page for Chinese, else the English one.
  static void OpenWikiWeb();
  static std::string wikiUrl(int lang);

  void start() override;
};

}  // namespace game
