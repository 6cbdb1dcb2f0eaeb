/*
 * Runs the career ship list: loads the parked ships, shows them as list cells and map icons, and
 * sails or abandons the selected one. craftInfos and shipIcons run in parallel, so one index names
 * a ship in both, and selectedIndex refers to that same position. Taps on cells and icons meet in
 * select, which the start and abandon buttons then rely on. Abandoning writes the ships file
 * first, then removes the ship from both vectors and refills the list.
 */
#include "game/Crafts/Crafts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/Crafts/CraftListCell.h"
#include "game/Crafts/CraftPictures.h"
#include "game/LoadingScene/AsyncLoadScene.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game::Vornak {

engine::Handle<Crafts> Crafts::instance;

namespace {

void toast(const char* key) {
  if (IToast* t = IToast::instance.get()) t->show(key);
}

// Replaces the first "{0}", three characters long; a text without it comes back unchanged.
std::string formatName(std::string text, const std::string& name) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

}  // namespace

void Crafts::awake() {
  instance = this;
  // Drawn in code: published again in case the resource cache was cleared since.
  CraftPictures::install();
}

void Crafts::onDestroy() {
  // A screen that woke later has already replaced the handle and must keep it.
  if (instance.get() == this) instance = nullptr;
}

// The pointer refers into craftInfos, so it must not be kept across a change to that vector.
const CraftInfo* Crafts::selectedCraftInfo() const {
  return selectedIndex >= 0 && selectedIndex < static_cast<int>(craftInfos.size())
             ? &craftInfos[selectedIndex]
             : nullptr;
}

void Crafts::start() {
  engine::Handle<Crafts> self(this);
  // Skips a missing button, and looks the screen up again at each click because the button may
  // outlive it.
  auto wire = [self](engine::ui::Button* button, void (Crafts::*handler)()) {
    if (button)
      button->onClick.addListener([self, handler] {
        if (Crafts* c = self.get()) (c->*handler)();
      });
  };
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back"))
    wire(back->getComponent<engine::ui::Button>(), &Crafts::onBackButtonClick);
  ISecretLoad::init();
  // Must run before the list is set up below, as it fills craftInfos and sets listed_.
  loadWorldShipInfo();
  if (listed_)
    if (IGridScrollView* list = craftsScrollView.get()) {
      list->initialized([self](const IGridScrollViewInfo& info) -> std::unique_ptr<IGridScrollViewCell> {
        if (Crafts* c = self.get()) return c->OnCreateCraftListCells(info);
        return nullptr;
      });
      list->setInformation(craftInfos);
      list->OnCellClick.addListener([self](IGridScrollViewCell* cell) {
        if (Crafts* c = self.get()) c->onCraftListCellClick(cell);
      });
    }
  wire(startButton.get(), &Crafts::onStartButtonClick);
  wire(destroyButton.get(), &Crafts::onDestroyButtonClick);
}

void Crafts::loadWorldShipInfo() {
  // Without a ships file listed_ stays false, and start leaves the list uninitialised.
  if (!ISecretLoad::isFileExit(ISecretLoad::shipsInfoNamePath)) return;
  listed_ = true;
  // Deleted entries are left out; entries that cannot be read are kept for the next write.
  for (const ShipEntry& e : ISecretLoad::loadWorldShipInfo()) {
    craftInfos.emplace_back(e);
    engine::GameObject* parent = shipIconsParent ? shipIconsParent->gameObject() : nullptr;
    engine::GameObject* icon = engine::instantiate(shipIconPrefabs, parent);
    CraftShipIcon* mark = icon ? icon->getComponent<CraftShipIcon>() : nullptr;
    if (!mark) {
      Log::input().warn("crafts: the icon template \"" + shipIconPrefabs + "\" has no CraftShipIcon");
      if (icon) engine::destroy(icon);
    } else {
      // The ship was appended just above, so its index is the size less one: the first ship gets
      // 0.
      mark->initialized(*this, static_cast<int>(craftInfos.size()) - 1, craftInfos.back());
    }
    // A null handle is stored when the icon failed, which keeps shipIcons in step with craftInfos.
    // Skipping it would shift the icons of all later ships.
    shipIcons.emplace_back(mark);
  }
}

std::unique_ptr<IGridScrollViewCell> Crafts::OnCreateCraftListCells(const IGridScrollViewInfo& info) {
  return std::make_unique<CraftListCell>(info);
}

void Crafts::onCraftListCellClick(IGridScrollViewCell* cell) {
  if (!cell) return;
  select(cell->getIndex());
}

// An index out of range keeps the current selection.
void Crafts::select(int index) {
  if (index < 0 || index >= static_cast<int>(craftInfos.size())) return;
  selectedIndex = index;
  setShipIconActivity(index);
}

void Crafts::onShipIconClick(int index) {
  IGridScrollView* list = craftsScrollView.get();
  // Ships past the list's cells show only on the map.
  if (list && index >= 0 && index < static_cast<int>(list->cellsArray.size()) && list->cellsArray[index])
    list->setCellActivity(index);
  // Runs whether or not a cell was found, so a ship without a cell can still be selected from the
  // map.
  select(index);
}

void Crafts::setShipIconActivity(int index) {
  // The old mark is reset before the new one is set, so tapping the selected icon again leaves it
  // highlighted.
  if (CraftShipIcon* previous = selectedshipIcon.get()) previous->setActivity(false);
  selectedshipIcon = nullptr;
  if (index < 0 || index >= static_cast<int>(shipIcons.size())) return;
  if (CraftShipIcon* icon = shipIcons[index].get()) {
    icon->setActivity(true);
    selectedshipIcon = icon;
  }
}

void Crafts::onStartButtonClick() {
  const CraftInfo* ship = selectedCraftInfo();
  if (!ship) return;
  if (IToast* t = IToast::instance.get()) t->show("Loading");
  // The ship is handed to the next scene through these static fields, so they are set before the
  // load is requested.
  World::mapName = ship->realName;
  Pooler::FromShip_ShipName = ship->shipName;
  Pooler::FromShip_AssName = ship->assName;
  Pooler::FromShip_Position = ship->position;
  Pooler::FromShip_EulerAngle = ship->eulerAngles;
  Pooler::IS_Form_StationCenter = true;
  AsyncLoadScene::chooseLoadingSprite();
  AsyncLoadScene::asyncloadScene("pooler");
}

void Crafts::onDestroyButtonClick() {
  const CraftInfo* ship = selectedCraftInfo();
  if (!ship) return;
  IConfigBox* box = IConfigBox::instance.get();
  // Without the box there is no way to confirm, so nothing is deleted.
  if (!box) return Log::input().warn("crafts: no question box; nothing abandoned");
  engine::Handle<Crafts> self(this);
  // The name is copied into the question here; the answer acts on whatever is selected when it
  // comes.
  box->show(formatName(ILang::get(kConfirmAbandonKey, "menu"), ship->realName),
            [self] {
              if (Crafts* c = self.get()) c->onConfirmDestroy();
            },
            {});
}

void Crafts::onConfirmDestroy() {
  // Checked again because the selection may have changed while the question was open.
  if (!selectedCraftInfo()) return;
  // Flagged before the entries are built and erased after the save, so the written list still
  // contains this ship, marked as deleted.
  craftInfos[selectedIndex].isDel = true;
  std::vector<ShipEntry> entries;
  for (const CraftInfo& c : craftInfos) entries.push_back(c.toShipEntry());
  ISecretLoad::saveCraftsShipsInfo(entries);
  craftInfos.erase(craftInfos.begin() + selectedIndex);
  if (CraftShipIcon* icon = shipIcons[selectedIndex].get()) engine::destroy(icon->gameObject());
  shipIcons.erase(shipIcons.begin() + selectedIndex);
  // Each icon reports its stored index when tapped, so the later ones must be renumbered: after
  // abandoning ship 1 of 0, 1 and 2, the icon of ship 2 becomes 1.
  for (size_t i = 0; i < shipIcons.size(); ++i)
    if (CraftShipIcon* icon = shipIcons[i].get()) icon->index = static_cast<int>(i);
  // The old index would now name the next ship or lie past the end.
  selectedIndex = -1;
  selectedshipIcon = nullptr;
  refill();
  toast(kAbandonedKey);
}

void Crafts::refill() {
  IGridScrollView* list = craftsScrollView.get();
  if (!list) return;
  // The active cell is released before the refill, so no highlight or pointer from the old
  // contents remains.
  if (list->activiteCell) list->activiteCell->setUnClick();
  list->activiteCell = nullptr;
  list->setInformation(craftInfos);
}

void Crafts::onBackButtonClick() { engine::SceneManager::get().loadScene("Menu"); }

}  // namespace game::Vornak
