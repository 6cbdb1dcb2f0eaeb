#include "game/Menu/VersionCode.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void VersionCode::start() {
  // The object's own texts before its children's, and of each, a rich one before a plain one.
  const std::vector<engine::ui::Text*> own = gameObject()->getComponents<engine::ui::Text>();
  std::vector<engine::ui::Text*> children;
  for (engine::ui::Text* t : gameObject()->getComponentsInChildren<engine::ui::Text>(true))
    if (t->gameObject() != gameObject()) children.push_back(t);
  const std::vector<engine::ui::Text*>* const lists[] = {&own, &children};
  for (const auto* texts : lists)
    for (bool rich : {true, false})
      for (engine::ui::Text* t : *texts)
        if (t->richText() == rich) {
          t->setText(std::string("V") + kVersion);
          return;
        }
  engine::Log::warning("VersionCode on " + gameObject()->name() + ": no text to show the version in");
}

}  // namespace game
