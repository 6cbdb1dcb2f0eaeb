/*
 * Runs the research screen: builds the tree of nodes from a fixed table, shows the selected node
 * in an information panel and sells it for science. start loads the saved records, creates the
 * panel rows, registers the nodes, lays them out and selects the first one. Registration must be
 * complete before layout, which depends on how many children each node has. A cell click fills the
 * panel, and the buy button acts on the node selected last. A purchase makes two writes, the
 * science and then the unlocked block ids, and undoes its changes if either fails.
 */
#include "game/Research/Research.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Research/ResearchPictures.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/ScientificView.h"

namespace game {

// Set in awake and start and cleared in onDestroy; the cells and rows reach the screen through it.
engine::Handle<Research> Research::instance;

namespace {

// clang-format off
const ResearchNode kTree[] = {
    {"smallShips", 0, -1, {"steamEngine", "wood", "coal", "smallPropeller", "shaft", "wireless"}},
    {"miningTechnology", 5, 0, {"drillCore", "gearSet", "woodCargohold"}},
    {"powerGenerationTechnology", 15, 0, {"generator", "battery", "copper", "winding"}},
    {"primarySubmersible", 5, 0, {"pump", "valve", "steel", "cargohold"}},
    {"smeltingPreliminary", 25, 1, {"stoneFurnace", "sulfur", "sulphuricAcid", "sulfurDioxide", "fineSteel", "lead"}},
    {"shipFoundation", 110, 3, {"dieselEngine", "dieselGenerator", "diesel", "propeller", "sidePropeller"}},
    {"deepExploration", 180, 3, {"advPump", "terrainSonar", "searchlight", "thermometer"}},
    {"motorPreliminary", 75, 2, {"smallElectorEngine"}},
    {"refinementPreliminary", 150, 4, {"grinder", "itemExtractor", "itemDepositor", "coarseIronOre", "coarseCopperOre",
                                       "coarseSulfurOre", "coarseLeadOre", "dinas"}},
    {"materialScience", 75, 4, {"silicon", "siliconCarbide", "charcoal", "semiconductor", "circuitBoard", "asphalt",
                                "coalDiansMixture"}},
    {"advancedMachinery", 210, 8, {"ironFurnace", "electorHeater", "vacuumPump"}},
    {"highTemperatureSmelting", 550, 10, {"steelFurnace", "temperatureInfraredSensor", "advElectorHeater"}},
    // leadPowder stands in no other node: without it here it could never be unlocked.
    {"centrifugalTechnology", 710, 11, {"centrifuge", "fineIronOre", "fineCopperOre", "fineSulfurOre", "fineLeadOre",
                                        "ironPowder", "copperPowder", "sulfurPowder", "uraniumPowder", "coalPowder",
                                        "leadPowder"}},
    {"electrolysisTechnology", 750, 10, {"electrolyser", "refrigerator", "hydrogen", "chlorine", "distilledWater"}},
    {"smeltingAutomationTechnology", 355, 8, {"conveyor", "conveyorCorner", "transfer", "crane", "pushCrane",
                                              "machineBattery", "goodsSensor"}},
    {"UltraAbyssExploration", 750, 6, {"advTerrainSonar", "sampleCollector"}},
    {"circuitPreliminary", 275, 9, {"cable", "comparatorGate", "switchGate", "signalButton", "signalLamp",
                                    "refailButton", "logicGate", "andGate", "orGate", "numericalDisplay"}},
    {"largeMotor", 750, 5, {"electorEngine"}},
    {"advancedShipTechnology", 1250, 17, {"steamTurbine", "auxiliaryGenerator"}},
    {"deepSeaVoyage", 750, 6, {"stirlingEngine", "compressedAir"}},
    {"heightCircuitTechnology", 550, 16, {"addGate", "decGate", "mulGate", "divGate", "remainderGate",
                                          "remoteSignalReceiver", "remoteSignalTransmitter", "wifi"}},
    {"advancedCircuitTechnology", 950, 20, {"functionGenerator"}},
    {"sensorTechnology", 750, 20, {"temperatureSensor", "pressSensor", "shaftSensor", "advGoodsSensor", "altimeter",
                                   "speedometer"}},
    {"nuclearEnergy", 1750, 22, {"uranium", "controlRod", "alarm", "neutronReflector"}},
    {"armedTechnology", 1550, 13, {"torpedp", "smallTorpedp", "torpedpTube", "turretCore", "turretShell"}},
    {"detectionTechnology", 2750, 24, {"advSonar", "predictor"}},
};
// clang-format on

std::string costText(float cost) {
  // Fixed notation with no decimals, so 1250 gives "1250". A value too long for the 32 characters
  // gives an empty string.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, cost, std::chars_format::fixed, 0);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

void refreshScience() {
  if (Vornak::ScientificView* view = Vornak::ScientificView::instance.get()) view->UpdateScientificCount();
}

void toast(const char* key) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show(key, Research::kToastFrames);
}

}  // namespace

std::span<const ResearchNode> Research::tree() { return kTree; }

void Research::awake() {
  instance = this;
  // Drawn in code: published again in case the resource cache was cleared since.
  ResearchPictures::install();
}

void Research::onDestroy() {
  // The nodes and rows destroy their objects; the scene's own unload may already have.
  researchPoints.clear();
  drawersArray.clear();
  // It points at a node owned by researchPoints, which has just been emptied, so it must not be
  // kept.
  selectingResearchPoint = nullptr;
  // Another Research may have taken the slot by now, so it is cleared just when it still holds
  // this one.
  if (instance.get() == this) instance = nullptr;
}

void Research::start() {
  instance = this;
  // The process's registry, with the record read as it stands now. A new one would forget the
  // types the mods registered, and the builder would drop their blocks from every design.
  bm = BlocksManager::shared();
  bm->loadUnlockData();
  ISecretLoad::init();
  ISecretLoad::loadScientificAndDiamonds();
  refreshScience();

  // The listeners keep a handle and look it up on each click, so a click after the screen is gone
  // does nothing.
  engine::Handle<Research> self(this);
  auto wire = [self](engine::GameObject* o, void (Research::*handler)()) {
    if (engine::ui::Button* button = o ? o->getComponent<engine::ui::Button>() : nullptr)
      button->onClick.addListener([self, handler] {
        if (Research* r = self.get()) (r->*handler)();
      });
  };
  wire(engine::Runtime::current().findObject("Canvas/Back"), &Research::onBackButtonClick);
  if (engine::ui::Image* button = informationResearchButtonImage.get())
    wire(button->gameObject(), &Research::onResearchButtonClick);
  researchButtonSprite1 = engine::loadSprite(ResearchPictures::kButtonCanBuy);
  researchButtonSprite2 = engine::loadSprite(ResearchPictures::kButtonCannotBuy);

  engine::GameObject* list = informationRectTransform ? informationRectTransform->gameObject() : nullptr;
  // The rows must exist before a node is selected, because selecting one writes into them. The
  // same rows are reused for every node.
  for (int k = 0; k < MAX_Drawer_COUNT; ++k)
    drawersArray.push_back(std::make_unique<ResearchDrawer>(k, list));
  if (engine::ui::RectTransform* rect = informationRectTransform.get())
    informationRectTransformWith = rect->sizeDelta().x;

  // Loaded before registration, since each node is handed the sprites in its constructor.
  sprites_ = ResearchSprites::load();
  // All nodes are registered before any is laid out: a node's place depends on the number of its
  // siblings, which is known once the whole table has been read.
  registerResearchPoints();
  initializedReserchPoints();
  if (!researchPoints.empty()) onResearchPointCellClick(researchPoints.front().get());
}

ResearchPoint* Research::registerResearchPoint(const std::string& name, float unlockSci, ResearchPoint* root,
                                               std::vector<const Block*> unlockBlocks) {
  engine::GameObject* parent = cellParent ? cellParent->gameObject() : nullptr;
  // The nodes are held by pointer, so the address returned here, which children keep as their
  // root, stays valid when the vector grows.
  researchPoints.push_back(
      std::make_unique<ResearchPoint>(name, unlockSci, std::move(unlockBlocks), root, parent, sprites_));
  return researchPoints.back().get();
}

void Research::registerResearchPoints() {
  // A node's parent is a table row used as an index into researchPoints. So the vector must be
  // empty at the start, each row must come after its parent, and inserting a row means renumbering
  // the parents that stand after it. For shipFoundation, parent 3 picks primarySubmersible.
  for (const ResearchNode& node : kTree) {
    std::vector<const Block*> blocks;
    // A name the registry does not hold is logged and left out. The node is registered all the
    // same, which keeps the row numbers right.
    for (std::string_view b : node.blocks)
      if (const Block* type = bm ? bm->getBlockByName(b) : nullptr)
        blocks.push_back(type);
      else
        Log::input().warn("research: " + std::string(node.name) + " names no block " + std::string(b));
    ResearchPoint* root = node.parent >= 0 ? researchPoints[static_cast<size_t>(node.parent)].get() : nullptr;
    registerResearchPoint(node.name, node.cost, root, std::move(blocks));
  }
}

void Research::initializedReserchPoints() {
  // With no record no node counts as stored; the root is opened by initialized itself.
  const std::optional<std::vector<int>> ids = ISecretLoad::loadResearch();
  for (const std::unique_ptr<ResearchPoint>& p : researchPoints) {
    // The first block's id stands for the whole node. Putting a new block type first in a table
    // row would make records saved earlier read that node as locked.
    const Block* first = p->unlockBlocks.empty() ? nullptr : p->unlockBlocks.front();
    const bool stored = ids && first && std::find(ids->begin(), ids->end(), first->blockId) != ids->end();
    p->initialized(stored);
  }
}

ResearchPoint* Research::findPoint(std::string_view name) const {
  for (const std::unique_ptr<ResearchPoint>& p : researchPoints)
    if (p->name == name) return p.get();
  return nullptr;
}

std::vector<int> Research::unlockedBlockIds() const {
  // Built from the nodes' flags, so a node has to be marked unlocked before the list is saved.
  std::vector<int> ids;
  for (const std::unique_ptr<ResearchPoint>& p : researchPoints)
    if (p->isUnlock)
      for (const Block* b : p->unlockBlocks) ids.push_back(b->blockId);
  return ids;
}

void Research::onResearchPointCellClick(ResearchPoint* node) {
  if (!node) return;
  selectingResearchPoint = node;
  if (engine::ui::Image* cell = InformationPointsIconSpriteImage.get()) cell->setSprite(node->cellSprite());
  if (engine::ui::Image* icon = InformationPointsIconImage.get()) icon->setSprite(node->iconSprite());
  if (engine::ui::Text* name = InformationPointsNameText.get())
    name->setText(ILang::get(node->name, kLangTable));
  if (engine::ui::Text* value = informationResearchButtonValueText.get())
    value->setText(costText(node->getUnlockConsume()));
  if (engine::ui::Image* button = informationResearchButtonImage.get())
    button->setSprite(node->canUnlock() ? researchButtonSprite1 : researchButtonSprite2);
  // The list is sized to the node's blocks at 31 units a row, so 11 blocks give 341. Rows past the
  // count are cleared, or they would go on showing the previous node's blocks.
  const size_t count = node->unlockBlocks.size();
  if (engine::ui::RectTransform* list = informationRectTransform.get())
    list->setSizeDelta({list->sizeDelta().x, ResearchDrawer::kRowHeight * static_cast<float>(count)});
  for (size_t k = 0; k < drawersArray.size(); ++k)
    if (k < count)
      drawersArray[k]->setInformation(*node->unlockBlocks[k]);
    else
      drawersArray[k]->clearInformation();
}

// Takes the cost, marks the node and saves, undoing the earlier steps when a later one fails. With
// 100 held and a cost of 75, the first write stores 25; if the second write fails, the node is
// locked again and 100 is set back.
void Research::onResearchButtonClick() {
  ResearchPoint* node = selectingResearchPoint;
  if (!node || !node->canUnlock()) return;
  const float held = ISecretLoad::m_scientific;
  const float cost = node->getUnlockConsume();
  // Holding exactly the cost is enough and leaves 0.
  if (cost > held) return toast(kInsufficientKey);
  // The science is taken on disk before the node is recorded, so a crash between the two
  // writes loses the purchase instead of giving the node away.
  if (!ISecretLoad::setScientific(held - cost)) {
    // The value in memory is put back by hand, so the player keeps the science when its write
    // fails.
    ISecretLoad::m_scientific = held;
    Log::input().warn("research: the science record could not be written; " + node->name + " not bought");
    return toast(kSaveFailedKey);
  }
  // Marked before saving, because unlockedBlockIds collects the blocks of the marked nodes.
  node->setUnlock();
  if (!ISecretLoad::saveResearch(unlockedBlockIds())) {
    node->setLock();
    ISecretLoad::setScientific(held);
    Log::input().warn("research: the research record could not be written; " + node->name + " refunded");
    refreshScience();
    return toast(kSaveFailedKey);
  }
  // Done after the record is written, since the registry takes its unlocks from it.
  if (bm) bm->loadUnlockData();
  refreshScience();
  if (engine::ui::Image* button = informationResearchButtonImage.get())
    button->setSprite(researchButtonSprite2);
  // The panel shows the node as it is now (its cell picture).
  if (engine::ui::Image* cell = InformationPointsIconSpriteImage.get()) cell->setSprite(node->cellSprite());
}

void Research::onResearchInformationPointCellClick(const Block* block) {
  // A tap on a blank row arrives here as null and leaves the text as it was.
  if (!block) return;
  if (engine::ui::Text* text = blockInformationText.get()) text->setText(block->getBasicInformation());
}

void Research::onBackButtonClick() { engine::SceneManager::get().loadScene("Menu"); }

}  // namespace game
