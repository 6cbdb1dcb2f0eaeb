// The component table's rows, their icons and templates.
#include "game/Stations/StationsManager.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Stations/ComponentTable.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// Owns the current table, while StationsManager::instance is only a raw pointer to it. As a
// function-local static it is built on first use, whatever the order of static initialization.
std::unique_ptr<StationsManager>& owned() {
  static std::unique_ptr<StationsManager> table;
  return table;
}
}  // namespace

// The template path is built from the member name, because name_ has been moved from by then. This
// works only while name is declared before gameObject, since members initialize in declaration
// order.
ComponentInfo::ComponentInfo(int id_, std::string name_, std::array<int, 3> capacities,
                             std::vector<const Block*> blocks_, std::vector<int> counts_)
    : id(id_),
      name(std::move(name_)),
      blocks(std::move(blocks_)),
      counts(std::move(counts_)),
      canStoreSoild(capacities[0]),
      canStoreLiquid(capacities[1]),
      canStorePower(capacities[2]),
      gameObject(kTemplateFolder + name) {
  if (engine::Resources::fileFor(gameObject, engine::ResourceKind::Json).empty())
    Log::input().warn("station component \"" + name + "\": no template \"" + gameObject + "\"");
  // Pairs up to the shorter list. An unknown block keeps its row with id -1, so the cost does not
  // silently shrink.
  for (size_t i = 0; i < blocks.size() && i < counts.size(); ++i)
    synt.push_back({blocks[i] ? blocks[i]->blockId : -1, counts[i]});
}

std::shared_ptr<const engine::Sprite> ComponentInfo::getThumbnailSprite() {
  if (!thumbnailSprite) thumbnailSprite = engine::loadSprite(kIconFolder + name);
  return thumbnailSprite;
}

StationComponent* ComponentInfo::instanceComponet() const {
  engine::GameObject* parent = engine::Runtime::current().findObject(Station::kRuntimeGen);
  engine::GameObject* made = engine::instantiate(gameObject, parent);
  StationComponent* component = made ? made->getComponent<StationComponent>() : nullptr;
  if (made && !component) Log::input().warn("template \"" + gameObject + "\" has no StationComponent");
  return component;
}

StationsManager* StationsManager::instance = nullptr;

StationsManager& StationsManager::getInstance() { return instance ? *instance : create(); }

StationsManager& StationsManager::create() {
  // The old table goes only after the new one is current, so no one sees none.
  std::unique_ptr<StationsManager> fresh = std::make_unique<StationsManager>();
  // After the swap fresh holds the old table, which dies on return, so pointers to its
  // ComponentInfo rows must not be kept across this call.
  owned().swap(fresh);
  instance = owned().get();
  return *instance;
}

StationsManager::StationsManager() {
  // Set before the rows are registered, so a getInstance() call made meanwhile finds this table
  // instead of creating another.
  instance = this;
  registerStations();
}

StationsManager::~StationsManager() {
  // When create() replaces a table, instance already points to the new one and must survive the
  // old one's destruction.
  if (instance == this) instance = nullptr;
}

void StationsManager::registerStations() {
  const BlocksManager& registry = BlocksManager::get();
  for (const ComponentRow& row : kComponentTable) {
    std::vector<const Block*> blocks;
    std::vector<int> counts;
    for (const ComponentCost& c : row.cost) {
      if (c.block.empty()) continue;
      // A name the registry lacks is pushed as null, which keeps blocks and counts aligned index
      // by index.
      blocks.push_back(registry.getBlockByName(c.block));
      counts.push_back(c.count);
    }
    registerStation(std::string(row.name), {row.canStoreSoild, row.canStoreLiquid, row.canStorePower},
                    std::move(blocks), std::move(counts));
  }
}

void StationsManager::registerStation(const std::string& name, std::array<int, 3> capacities,
                                      std::vector<const Block*> blocks, std::vector<int> counts) {
  // The id is the count before the increment, so the first row gets 0 and ids equal vector
  // positions, which get() relies on.
  componentInfos.push_back(std::make_unique<ComponentInfo>(componentCount, name, capacities,
                                                           std::move(blocks), std::move(counts)));
  ++componentCount;
}

const ComponentInfo* StationsManager::get(int id) const {
  return id >= 0 && id < static_cast<int>(componentInfos.size())
             ? componentInfos[static_cast<size_t>(id)].get()
             : nullptr;
}

}  // namespace game
