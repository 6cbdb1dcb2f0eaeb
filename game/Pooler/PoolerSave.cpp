// The career save of the running ship and the way out of the sea scene. An exit stops and
// joins the worker before anything is saved, so the save reads cells no other thread touches.
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/SceneRoads.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// A career piece with nothing at sea this run leaves its stored records as they are.
void runIfSet(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace

ShipDesign Pooler::mainShipDesign() const {
  ShipDesign design;
  design.sw = shipRect2.x;
  design.sh = shipRect2.y;
  design.w = shipRect2.with + 1;
  design.h = shipRect2.height + 1;
  if (!blocksEngine) return design;
  const IPoint size = blocksEngine->getMapSize();
  const AreaGrid& outsideArea = run().outsideArea;
  for (int x = std::max(0, shipRect2.x); x < std::min(size.x, shipRect2.x + shipRect2.with); ++x)
    for (int y = std::max(0, shipRect2.y); y < std::min(size.y, shipRect2.y + shipRect2.height); ++y) {
      const int tag = outsideArea.at(x, y);
      if (tag != Inside && tag != HullSkin) continue;
      Block* block = blocksEngine->getBlock(x, y);
      if (!block || block->isAir()) continue;
      design.records.push_back(
          {.id = block->getId(), .coor = IPoint(x, y), .data = BlockSaveRecord::write(*block)});
    }
  return design;
}

void Pooler::saveMainShip() {
  const std::string text = mainShipDesign().toText();
  // A ship taken from the world keeps its records; its assembly record is not written again.
  std::optional<std::pair<std::string, std::string>> from;
  if (IS_Form_StationCenter) from.emplace(FromShip_ShipName, FromShip_AssName);
  if (!ISecretLoad::saveMainShip(text, run().assData, from))
    Log::input().warn("the main ship could not be saved");
}

void Pooler::savePoolerData(bool isRecoveryMainShip) {
  const CareerSave& careerSave = run().careerSave;
  if (isRecoveryMainShip) {
    runIfSet(careerSave.recoveryPower);
    services().recoveryBlocksScientific();
    if (ScientificSelector* panel = ScientificSelector::instance.get()) panel->updateBlockValue();
    ISecretLoad::setScientific(ISecretLoad::getScientific() + collectedScientific);
  } else {
    saveMainShip();
  }
  runIfSet(careerSave.saveStations);
  runIfSet(careerSave.saveAreas);

  std::optional<ShipEntry> main;
  if (!isRecoveryMainShip) {
    ShipEntry& e = main.emplace();
    e.tonnage = MainSubmarine::run().tonnage;
    e.massCenter = MainSubmarine::run().weightCenter;
    if (const MainSubmarine* sub = MainSubmarine::instance.get()) {
      e.pos = sub->transform()->position();
      e.rot = sub->transform()->eulerAngles();
    }
    if (const engine::Rigidbody* body = MainSubmarine::rigidbody()) e.mass = body->mass();
  }
  std::vector<ShipEntry> parked;
  if (careerSave.parkedShips) {
    parked = careerSave.parkedShips();
  } else {
    // Without parked ships at sea the list is the one stored when the run began (less the ship
    // sailed from it); read once, so a second save does not list the first one's main ship.
    if (!storedParkedShips_)
      storedParkedShips_ = ISecretLoad::loadWorldShipInfo(
          IS_Form_StationCenter ? std::optional(FromShip_AssName) : std::nullopt);
    parked = *storedParkedShips_;
  }
  ISecretLoad::saveWorldShipsInfo(main, parked);
}

bool Pooler::hasScene(const std::string& scene) { return engine::SceneManager::hasScene(scene); }

bool Pooler::exitScene(const std::string& scene, const std::function<void()>& steps) {
  if (!hasScene(scene)) {
    Log::input().warn("no scene \"" + scene + "\" to go to: the sea scene goes on");
    toastNoSuchScene();
    return false;
  }
  stopUpdataThread();
  if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show("Loading");
  if (steps) steps();
  // A pausing panel set the time scale to 0; the next scene starts at normal speed.
  engine::Time::setTimeScale(1.0f);
  return engine::SceneManager::get().loadScene(scene);
}

}  // namespace game
