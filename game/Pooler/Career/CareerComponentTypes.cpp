/*
 * Registers the career's sea components by type name, each with a function that copies document
 * fields into a new component. Types that share fields share a reader: areas and small areas both
 * go through readSmallArea, and science spots use its first step, readAreaDetector. Types without
 * fields of their own get an empty reader.
 */
#include "game/Pooler/Career/CareerComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/3D/SeaWorldComponentTypes.h"
#include "game/Pooler/Career/Area.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/LowBuoyancy.h"
#include "game/Pooler/Career/SciArea.h"
#include "game/Pooler/Career/ShipPreload.h"
#include "game/Pooler/Career/SmallArea.h"

namespace game {

namespace {

template <class T>
void add(const char* name, std::function<void(T&, engine::FieldReader&)> read) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// The volume and the ten ore weights.
void readSmallArea(SmallArea& a, engine::FieldReader& r) {
  readAreaDetector(a, r);
  for (auto [key, field] : {std::pair{"stone", &a.stone},
                            {"soil", &a.soil},
                            {"ironOre", &a.ironOre},
                            {"copperOre", &a.copperOre},
                            {"sulfurOre", &a.sulfurOre},
                            {"leadOre", &a.leadOre},
                            {"coal", &a.coal},
                            {"oil", &a.oil},
                            {"naturalGas", &a.naturalGas},
                            {"gasHydrate", &a.gasHydrate}})
    r.read(key, *field);
}

}  // namespace

// The static local at the end is initialised on the first call only, so calling this again does
// not add AreaManager::reset to the career clears a second time.
void registerCareerComponentTypes() {
  add<AreaManager>("AreaManager", [](AreaManager&, engine::FieldReader&) {});
  add<SmallArea>("SmallArea", readSmallArea);
  // An Area is also a SmallArea, so it reads the same volume and ore weights and then adds its
  // science value.
  add<Area>("Area", [](Area& a, engine::FieldReader& r) {
    readSmallArea(a, r);
    r.read("scientific", a.scientific);
  });
  add<SciArea>("SciArea", [](SciArea& s, engine::FieldReader& r) {
    readAreaDetector(s, r);
    r.read("baseSicPoint", s.baseSicPoint);
    r.read("randomNameSuffix", s.randomNameSuffix);
  });
  add<ShipPreload>("ShipPreload", [](ShipPreload&, engine::FieldReader&) {});
  add<LowBuoyancy>("LowBuoyancy",
                   [](LowBuoyancy& b, engine::FieldReader& r) { r.read("tonnage", b.tonnage); });
  // The area records read earlier go with a deleted career.
  static const bool clearAdded = (ISecretLoad::addCareerClear(&AreaManager::reset), true);
  (void)clearAdded;
}

}  // namespace game
