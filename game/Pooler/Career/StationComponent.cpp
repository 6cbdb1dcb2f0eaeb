// Station components: their capacities, records and the wood and power routines.
#include "game/Pooler/Career/StationComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/Station.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/Log/Log.h"

namespace game {

void StationComponent::initialized(const ComponentInfo& info) {
  componentInfo = &info;
  componentId = info.id;
  canStoreSoild = info.canStoreSoild;
  canStoreLiquid = info.canStoreLiquid;
  canStorePower = info.canStorePower;
}

// initialized() has to run before this, since the capacities are added here from the fields as
// they stand. start() reads the type again later but adds nothing to the station for a loaded
// component.
void StationComponent::onLoad(Station& owner, const StationComponentRecord& record) {
  station = &owner;
  isFromLoad = true;
  transform()->setPosition(record.pos);
  transform()->setEulerAngles(record.rot);
  addStationCargosStore();
}

void StationComponent::addStationCargosStore() {
  Station* owner = station.get();
  // The flag lets loading, placing and start() share this method while the station gains the
  // capacities once. leaveStation() subtracts the same three fields, so they must not change in
  // between.
  if (!owner || capacitiesAdded_) return;
  owner->addStore(canStoreSoild, canStoreLiquid, canStorePower);
  capacitiesAdded_ = true;
}

void StationComponent::OnPlaceFinish(Station& owner) {
  station = &owner;
  owner.stationComponents.emplace_back(this);
  addStationCargosStore();
}

StationComponentRecord StationComponent::onSave() const {
  return {.isDefaultExit = isDefaultExit,
          .componentId = componentId,
          .pos = transform()->position(),
          .rot = transform()->eulerAngles()};
}

void StationComponent::start() {
  if (isDefaultExit || isFromLoad) {
    if (const ComponentInfo* info = StationsManager::getInstance().get(componentId))
      initialized(*info);
    else
      Log::input().warn("station component: no type " + std::to_string(componentId));
  }
  if (isDefaultExit) {
    // The scene lists it on its station; one the scene left out joins here.
    if (Station* owner = station.get()) {
      auto& list = owner->stationComponents;
      if (std::none_of(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; }))
        list.emplace_back(this);
    }
    addStationCargosStore();
  }
  // Set before the routines start, because woodStep() finds the wood block through it and makes
  // nothing without it.
  blocksManager = &BlocksManager::get();
  prepareTap();
  if (generateWoodTime != 0) engine::startRoutine(this, woodRoutine());
  if (generatePowerTime != 0) engine::startRoutine(this, powerRoutine());
}

void StationComponent::woodStep() {
  // The id is looked up until it is found, then kept for later steps.
  if (woodId_ < 0 && blocksManager)
    if (const Block* wood = blocksManager->getBlockByName("wood")) woodId_ = wood->blockId;
  Station* owner = station.get();
  // With a room of 1 or more the answer is 1. At 300 of 300 it is 0 and at 310 of 300 it is -10,
  // so a full or overfull store gets nothing.
  if (owner && woodId_ >= 0 && owner->isCanAddCargos(woodId_, 1) == 1) owner->addCargos(woodId_, 1);
}

// At 95 of 100 the step gives 100, not 105. If the capacity has shrunk below the stored power, the
// step lowers the power to the capacity. The inner max keeps the upper bound from falling under
// the lower one, which std::clamp requires.
void StationComponent::powerStep() {
  if (Station* owner = station.get())
    owner->storePower = std::clamp(owner->storePower + kPowerPerStep, 0.0f,
                                   static_cast<float>(std::max(owner->canStorePower, 0)));
}

engine::Routine StationComponent::woodRoutine() {
  for (;;) {
    // Stepping before waiting gives the first wood as the routine starts, not one interval later.
    woodStep();
    co_await engine::seconds(generateWoodTime);
  }
}

engine::Routine StationComponent::powerRoutine() {
  for (;;) {
    powerStep();
    co_await engine::seconds(generatePowerTime);
  }
}

void StationComponent::leaveStation() {
  Station* owner = station.get();
  if (!owner) return;
  // Subtracted only if it was added; a component still being placed has nothing to give back.
  if (capacitiesAdded_) owner->decStore(canStoreSoild, canStoreLiquid, canStorePower);
  capacitiesAdded_ = false;
  // Handles whose component is already gone are dropped in the same pass.
  std::erase_if(owner->stationComponents, [this](const auto& c) { return !c.get() || c.get() == this; });
}

void StationComponent::addModifyTool() {
  auto* tool = gameObject()->addComponent<Modify3DItem>();
  tool->setStation(station.get());
  tool->setIsCanMove(true);
}

// The capacities are not given back here but in onDestroy(), so other ways of destroying the
// object are covered too.
void StationComponent::destroyTapped() { engine::destroy(gameObject()); }

void StationComponent::onDestroy() { leaveStation(); }

}  // namespace game
