/*
 * Registers the Research component under the name "Research" so that scene documents can create
 * it, with a reader that fills its references to the screen's images, texts and rects.
 */
#include "game/Research/ResearchComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Research/Research.h"
#include "game/Research/ResearchPictures.h"

namespace game {

void registerResearchComponentTypes() {
  // Published here as well as in awake, so the pictures are there before the component type is
  // known to the scene reader.
  ResearchPictures::install();
  engine::ComponentTypes::add<Research>(
      "Research",
      std::function<void(Research&, engine::FieldReader&)>([](Research& c, engine::FieldReader& r) {
        // The quoted keys must match those in the scene document.
        r.ref("cellParent", c.cellParent);
        r.ref("InformationPointsIconImage", c.InformationPointsIconImage);
        r.ref("InformationPointsIconSpriteImage", c.InformationPointsIconSpriteImage);
        r.ref("informationResearchButtonImage", c.informationResearchButtonImage);
        r.ref("informationResearchButtonValueText", c.informationResearchButtonValueText);
        r.ref("InformationPointsNameText", c.InformationPointsNameText);
        r.ref("informationRectTransform", c.informationRectTransform);
        r.ref("blockInformationText", c.blockInformationText);
      }));
}

}  // namespace game
