// Drill pairing, head spin, ore draws and the tip's touch of the sea floor.
#include "game/Dparts/RunScripts/DrillRS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Drive/DrillCore.h"
#include "game/Blocks/Machines/Sensors/IOreAreas.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

// ---- tip ------------------------------------------------------------------------------------

void DrillPointRS::start() {
  // Outside the sea scene the tip removes its own component, so the touch state is only kept where
  // drilling happens.
  if (World::GameMode != World::GameMode_Freedom) {
    engine::destroy(this);
    return;
  }
  isTouchTerrain = false;
  terrainContacts_ = 0;
}

void DrillPointRS::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->tag() != terrainTag) return;
  ++terrainContacts_;
  isTouchTerrain = true;
}

// An exit with no counted entry is ignored, which keeps the count from going negative. With two
// floor colliders inside, leaving one takes the count from 2 to 1 and the touch stays; leaving the
// second ends it.
void DrillPointRS::onTriggerExit(engine::Collider& other) {
  if (other.gameObject()->tag() != terrainTag || terrainContacts_ == 0) return;
  isTouchTerrain = --terrainContacts_ > 0;
}

// ---- drill ----------------------------------------------------------------------------------

void DrillRS::start() {
  if (!inPlay()) return;
  started_ = true;
  if (auto* s = gameObject()->getComponent<SelectorRS>()) selectorRS = s;
  if (PartPanel* panel = PartPanel::instance)
    custom1Sub_ = panel->OnCustom1ButtonClick.add([this] { onCustom1ButtonClick(); });
  // The drill starts switched on, so the first press of the button stops it.
  isOpen = true;
  // The return value is not needed: a claimed core is kept in drillCore. With none free, drillCore
  // stays empty and update does nothing, as the claim is tried only here.
  getDrillCore();
  timer = 0;
}

void DrillRS::onDestroy() {
  if (!started_) return;
  if (PartPanel* panel = PartPanel::instance) panel->OnCustom1ButtonClick.remove(custom1Sub_);
}

// Needs a 2D map coordinate for the part; without one no core is claimed. List entries whose core
// is already gone fail to lock and are passed over.
DrillCore* DrillRS::getDrillCore() {
  const std::optional<IPoint> c = get2DMapCoor();
  if (!c) return nullptr;
  for (const std::weak_ptr<DrillCore>& listed : DrillCore::drillCores) {
    std::shared_ptr<DrillCore> core = listed.lock();
    if (!core || core->isAttachDrillRS) continue;
    // The bound admits any two cells of the map: in effect the first free core.
    if (c->getStraightDistance(core->getCoor()) >= 99999) continue;
    // The flag sits on the core itself, so the next drill to search skips this one and two drills
    // do not share a core.
    core->isAttachDrillRS = true;
    gameObject()->setName("DrillCore_attach");
    drillCore = core;
    return core.get();
  }
  return nullptr;
}

void DrillRS::onCustom1ButtonClick() {
  const SelectorRS* s = selectorRS.get();
  // Selection is enough here; the part need not be the main one, so a press can switch several
  // selected drills.
  if (!s || !s->isSelecting) return;
  isOpen = !isOpen;
  if (PartPanel* panel = PartPanel::instance)
    panel->setCustom1ButtonText(ILang::get(isOpen ? "Stop" : "Open", "menu"));
}

const Block* DrillRS::drawUnit(const ISeaServices& sea, const IBlockRegistry& registry) {
  const Block* unit = nullptr;
  // The small area is asked first, and the large one only when the ship is in no small one. An
  // area that yields no block falls through to stone, not to the other area.
  if (const IOreAreas* areas = sea.oreAreas()) {
    if (std::shared_ptr<IOreArea> small = areas->staySmallArea())
      unit = small->randomOreBlock();
    else if (std::shared_ptr<IOreArea> large = areas->stayArea())
      unit = large->randomOreBlock();
  }
  return unit ? unit : registry.getBlockByName("stone");
}

void DrillRS::update() {
  if (!started_) return;
  // The locked pointer keeps the core alive until the end of this call, even if its cell is freed
  // meanwhile.
  std::shared_ptr<DrillCore> core = drillCore.lock();
  if (!core) return;
  if (core->isNeedDelete()) {
    drillCore.reset();  // its block left the hull: the drill stops for good
    return;
  }
  // While stopped, the timer is frozen as well as the head, and speed keeps its last value.
  if (!isOpen) return;
  speed = core->getSpeed();
  // Degrees per frame, as the core's speed reads.
  if (engine::Transform* head = drillHead.get()) head->rotate(axis, speed, engine::Space::Self);
  // The timer also runs down while the shaft is too slow to mine, so a drill that has waited long
  // enough draws a unit in the first frame its speed passes 10.
  timer -= engine::Time::deltaTime();
  // The speed test also protects the division below from zero and negative speeds.
  if (timer > 0 || speed <= kMinMiningSpeed) return;
  BlocksEngine* grid = core->grid;
  // The draw comes before the touch test, so a unit is used up even when it cannot be stored.
  const Block* unit = grid ? drawUnit(grid->sea(), grid->getBlocksManager()) : nullptr;
  const DrillPointRS* tip = drillPointRS.get();
  if (unit && tip && tip->isTouchTerrain)
    if (PoolerServices* sea = SeaRun::current().services.get()) sea->addCargo(*unit);
  // Speed 15 gives 2 seconds and speed 60 gives 0.5. The timer is set afresh, not added to, so a
  // long frame yields one unit at most.
  timer = kUnitSpeedSeconds / speed;
}

}  // namespace game
