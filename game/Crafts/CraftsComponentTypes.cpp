/*
 * Ties the component names used in scene documents to the ship list screen's classes and to the
 * code that fills their fields. CraftPictures::install runs first, then each type is added with
 * its reader; CraftCamera is added by name alone, with no reader here.
 */
#include "game/Crafts/CraftsComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Crafts/CraftCamera.h"
#include "game/Crafts/CraftPictures.h"
#include "game/Crafts/CraftShipIcon.h"
#include "game/Crafts/Crafts.h"

namespace game {

void registerCraftsComponentTypes() {
  using namespace Vornak;
  CraftPictures::install();
  engine::ComponentTypes::add<Crafts>(
      "Crafts", std::function<void(Crafts&, engine::FieldReader&)>([](Crafts& c, engine::FieldReader& r) {
        r.ref("craftsScrollView", c.craftsScrollView);
        r.ref("startButton", c.startButton);
        r.ref("destroyButton", c.destroyButton);
        r.ref("shipIconsParent", c.shipIconsParent);
        r.read("shipIconPrefabs", c.shipIconPrefabs);
      }));
  engine::ComponentTypes::add<CraftShipIcon>(
      "CraftShipIcon", std::function<void(CraftShipIcon&, engine::FieldReader&)>(
                           [](CraftShipIcon& icon, engine::FieldReader& r) {
                             std::vector<std::string> sprites;
                             // Names are matched to slots by position: with three slots, a list of
                             // five fills three, while a list of two leaves the third as it was.
                             if (r.read("sprites", sprites))
                               for (size_t i = 0; i < sprites.size() && i < icon.sprites.size(); ++i)
                                 icon.sprites[i] = sprites[i];
                           }));
  engine::ComponentTypes::add<CraftCamera>("CraftCamera");
}

}  // namespace game
