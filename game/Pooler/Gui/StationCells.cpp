/*
 * Fills the rows of the station lists from game data. The constructors find their child widgets by
 * index under cellObject and keep handles, so fill() can run again with another item without a new
 * lookup. fill() also stores the item in the cell, which is where the panel's click handlers read
 * the choice back.
 */
#include "game/Pooler/Gui/StationCells.h"

#include "engine/core/GameObject.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/BlockSheetSprites.h"

namespace game {

namespace {
template <class T>
engine::Handle<T> childOf(const engine::Handle<engine::GameObject>& cell, int index) {
  // A missing cell object, child or component gives an empty handle, and the fill code then skips
  // that widget.
  engine::GameObject* object = cell.get();
  engine::GameObject* c = object ? object->child(index) : nullptr;
  return c ? engine::Handle<T>(c->getComponent<T>()) : engine::Handle<T>();
}

void setIcon(const engine::Handle<engine::ui::Image>& image, const Block* block) {
  if (engine::ui::Image* i = image.get()) i->setSprite(block ? BlockSheetSprites::icon(*block) : nullptr);
}
void setText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}
}  // namespace

StationUpgradeCell::StationUpgradeCell(Vornak::IGridScrollViewInfo info)
    : IGridScrollViewCellOf(std::move(info)) {
  thumbnailImage = childOf<engine::ui::Image>(cellObject, 0);
  name = childOf<engine::ui::Text>(cellObject, 1);
  material = childOf<engine::ui::Text>(cellObject, 3);
  storeSolid = childOf<engine::ui::Text>(cellObject, 4);
  storeLiquild = childOf<engine::ui::Text>(cellObject, 5);
  storePower = childOf<engine::ui::Text>(cellObject, 6);
}

void StationUpgradeCell::fill(const ComponentInfo* const& item) {
  componentInfo = item;
  // The stored pointer is already null at this point, so StationUpgrade::onBuildButtonClick()
  // refuses the cell although its old texts remain.
  if (!item) return;
  if (engine::ui::Image* i = thumbnailImage.get())
    i->setSprite(const_cast<ComponentInfo*>(item)->getThumbnailSprite());
  setText(name, item->name);
  std::string cost;
  // The loop stops at the shorter of the two lists. A count of 5 adds a line ending in " x 5", and
  // a null block is named "?".
  for (size_t i = 0; i < item->blocks.size() && i < item->counts.size(); ++i)
    cost += (item->blocks[i] ? item->blocks[i]->getLangName() : std::string("?")) + " x " +
            std::to_string(item->counts[i]) + "\n";
  setText(material, cost);
  setText(storeSolid, std::to_string(item->canStoreSoild));
  setText(storeLiquild, std::to_string(item->canStoreLiquid));
  setText(storePower, std::to_string(item->canStorePower));
}

StationBlockCell::StationBlockCell(Vornak::IGridScrollViewInfo info)
    : IGridScrollViewCellOf(std::move(info)) {
  iconImage = childOf<engine::ui::Image>(cellObject, 0);
  countText = childOf<engine::ui::Text>(cellObject, 1);
}

void StationBlockCell::fill(const BlockCellInfo& item) {
  // The line is copied, so the cell does not depend on the vector that StationUpgrade has refilled
  // at each refresh.
  blockCellInfo = item;
  setIcon(iconImage, item.block);
  if (engine::ui::Text* t = countText.get()) t->setText(std::to_string(item.count));
}

SyntClassCell::SyntClassCell(Vornak::IGridScrollViewInfo info) : IGridScrollViewCellOf(std::move(info)) {
  icon = childOf<engine::ui::Image>(cellObject, 0);
}

void SyntClassCell::fill(const SyntClass* const& item) {
  syntClass = item;
  // A null item leaves the sprite alone; the class click handler ignores such a cell.
  if (engine::ui::Image* i = icon.get(); i && item)
    i->setSprite(engine::ui::Image::loadSprite(item->iconSprite));
}

// The registry is kept by address for later fill() calls, so it must outlive the cell.
SyntCell::SyntCell(Vornak::IGridScrollViewInfo info, IBlockRegistry& registry)
    : IGridScrollViewCellOf(std::move(info)), registry_(&registry) {
  icon = childOf<engine::ui::Image>(cellObject, 0);
  name = childOf<engine::ui::Text>(cellObject, 1);
}

void SyntCell::fill(const Block* const& item) {
  block = item;
  // The recipes are fetched once per fill and reused by the panel's handlers. An empty list, as
  // for a null item, makes StationUpgrade::activeRecipes() report no choice.
  syntInfos = item ? item->getSyntInfo(*registry_) : std::vector<SyntInfo>{};
  setIcon(icon, item);
  if (engine::ui::Text* t = name.get()) t->setText(item ? item->getLangName() : "");
}

}  // namespace game
