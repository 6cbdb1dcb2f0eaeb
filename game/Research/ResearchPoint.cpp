/*
 * Makes one node of the tree: a clickable cell, the connector to its parent, and the pictures that
 * show it locked or unlocked. The constructor creates the objects and links the node to its
 * parent; initialized then places them. It must run parent first and after every node has been
 * built, since it reads the parent's final child count and position. Saving is left to Research,
 * which changes the state through setUnlock and setLock.
 */
#include "game/Research/ResearchPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Research/Research.h"
#include "game/Research/ResearchPictures.h"
#include "game/Utils/BlockSheetSprites.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// A sheet that cannot be loaded gives an empty list, and the bounds checks in cellSprite and
// showPictures then yield no sprite.
std::vector<std::shared_ptr<const engine::Sprite>> cut(const char* sheet, int tile) {
  std::vector<std::shared_ptr<const engine::Sprite>> out;
  if (std::shared_ptr<const engine::Sprite> whole = engine::loadSprite(sheet))
    for (const engine::Sprite& s : engine::cutSpriteSheet(whole->texture, tile, tile))
      out.push_back(std::make_shared<const engine::Sprite>(s));
  return out;
}

template <class T>
engine::Handle<T> componentOf(engine::GameObject* o) {
  return o ? engine::Handle<T>(o->getComponent<T>()) : engine::Handle<T>();
}

}  // namespace

ResearchSprites ResearchSprites::load() {
  return {cut(ResearchPictures::kCellSheet, ResearchPictures::kCellTile),
          cut(ResearchPictures::kLineSheet, ResearchPictures::kLineTile)};
}

ResearchPoint::ResearchPoint(std::string name_, float unlockSci_, std::vector<const Block*> unlockBlocks_,
                             ResearchPoint* root_, engine::GameObject* cellParent,
                             const ResearchSprites& sprites)
    : name(std::move(name_)),
      unlockSci(unlockSci_),
      unlockBlocks(std::move(unlockBlocks_)),
      root(root_),
      sprites_(sprites) {
  if (engine::GameObject* cell = engine::instantiate(kCellTemplate, cellParent)) {
    cell->setName(name);
    cellObject = cell;
    rectTransform = engine::ui::ensureRectTransform(cell);
    cellImage = componentOf<engine::ui::Image>(cell);
    if (cell->childCount() > 0) iconImage = componentOf<engine::ui::Image>(cell->child(0));
    // The weak reference to alive_ keeps a late click from touching a node that has been
    // destroyed.
    if (engine::ui::Button* button = cell->getComponent<engine::ui::Button>())
      button->onClick.addListener([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) onCellClick();
      });
    // The node wears the picture of its first block; with no blocks the template's own icon stays.
    if (engine::ui::Image* icon = iconImage.get(); icon && !unlockBlocks.empty() && unlockBlocks.front())
      icon->setSprite(BlockSheetSprites::icon(*unlockBlocks.front()));
  }
  if (engine::GameObject* line = engine::instantiate(kLineTemplate, cellParent)) {
    // Under every cell, so a connector never covers the cells it joins.
    line->setAsFirstSibling();
    lineRectTransform = engine::ui::ensureRectTransform(line);
    lineImage = componentOf<engine::ui::Image>(line);
  }
  if (!root) {
    col = 1;
    row = 1;
    Log::input().info(name + " Root is Null");
  } else {
    col = root->col + 1;
    // Read before addChild, so the first child gets row 0 and the next one row 1.
    row = root->childCount;
    root->addChild();
  }
  childCount = 0;
}

ResearchPoint::~ResearchPoint() {
  if (engine::GameObject* cell = cellObject.get()) engine::destroy(cell);
  if (engine::ui::RectTransform* line = lineRectTransform.get()) engine::destroy(line->gameObject());
}

void ResearchPoint::initialized(bool isUnlock_) {
  // The root is open whatever the record says.
  isUnlock = isUnlock_ || !root;
  float a = 1.0f;
  if (!root) {
    if (engine::ui::RectTransform* line = lineRectTransform.get()) line->gameObject()->setActive(false);
    position = {kColumnWidth * col, 0.0f};
    lineStartSprite = 0;
  } else {
    // One, two or three children put the first one 0, 64 or 128 units above the parent, and each
    // later one sits kRowHeight lower.
    const int n = root->childCount;
    // Index of the unlocked tile in the connector sheet. Of three children the middle one (row 1)
    // gets the straight line at 2 and the outer two the branch at 4; a pair uses the fork at 0,
    // and a single child the straight line.
    lineStartSprite = n == 3 ? (row == 1 ? 2 : 4) : n == 2 ? 0 : 2;
    // The sign for both the connector's offset and its mirroring: 1 for the first child, -1 for
    // the others.
    a = row == 0 ? 1.0f : -1.0f;
    // The children of a node are spread one row apart, centred on the parent.
    position = {kColumnWidth * col, root->position.y + (64.0f * n - 64.0f) - kRowHeight * row};
    // The y scale fits the drawn rise to the spread: an outer branch rises 128 pixels at scale 1
    // to cover the 128 units between three children's rows, while a fork's 120 pixels at 0.5339
    // cover about 64.
    if (engine::ui::RectTransform* line = lineRectTransform.get()) {
      line->setAnchoredPosition({kColumnWidth * col - 16.0f, position.y + 6.0f * a});
      // A negative y scale mirrors the picture for the children below the first.
      line->setLocalScale(n == 3 ? glm::vec3(kLineScale, a, kLineScale)
                                 : glm::vec3(kLineScale, kLineScale * a, kLineScale));
    }
  }
  if (engine::ui::RectTransform* cell = rectTransform.get()) cell->setAnchoredPosition(position);
  showPictures();
}

void ResearchPoint::setUnlock() {
  // Changes the node in memory and on screen; Research writes the record afterwards.
  isUnlock = true;
  showPictures();
}

void ResearchPoint::setLock() {
  // Takes back setUnlock when the record could not be saved.
  isUnlock = false;
  showPictures();
}

void ResearchPoint::onCellClick() {
  if (Research* research = Research::instance.get()) research->onResearchPointCellClick(this);
}

std::shared_ptr<const engine::Sprite> ResearchPoint::cellSprite() const {
  const size_t i = isUnlock ? 0 : 1;
  return i < sprites_.cellSprites.size() ? sprites_.cellSprites[i] : nullptr;
}

std::shared_ptr<const engine::Sprite> ResearchPoint::iconSprite() const {
  // The icon is read back from the cell, so the panel shows the same picture as the tree.
  const engine::ui::Image* icon = iconImage.get();
  return icon ? icon->sprite() : nullptr;
}

void ResearchPoint::showPictures() {
  if (engine::ui::Image* cell = cellImage.get()) cell->setSprite(cellSprite());
  // A locked tile sits right after its unlocked partner, so 4 becomes 5.
  const size_t line = static_cast<size_t>(lineStartSprite + (isUnlock ? 0 : 1));
  if (engine::ui::Image* image = lineImage.get())
    image->setSprite(line < sprites_.lineSprites.size() ? sprites_.lineSprites[line] : nullptr);
}

}  // namespace game
