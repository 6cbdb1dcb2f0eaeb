/*
 * Builds one reusable row of the block list from a template, then fills or blanks it as nodes are
 * selected. A row remembers the block it shows, and a click hands that block to the Research
 * screen. The row owns its scene object and destroys it when it goes.
 */
#include "game/Research/ResearchDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Research/Research.h"
#include "game/Utils/BlockSheetSprites.h"

namespace game {

ResearchDrawer::ResearchDrawer(int index_, engine::GameObject* parent_) : parent(parent_), index(index_) {
  engine::GameObject* drawer = engine::instantiate(kTemplate, parent_);
  if (!drawer) return;
  drawerObject = drawer;
  engine::ui::RectTransform* rect = engine::ui::ensureRectTransform(drawer);
  rectTransform = rect;
  // Rows stack downwards: index 3 sits at y = -93.
  rect->setAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(index)});
  rect->setLocalScale(glm::vec3(1.0f));
  if (drawer->childCount() > 0) iconImage = drawer->child(0)->getComponent<engine::ui::Image>();
  if (drawer->childCount() > 1) drawerName = drawer->child(1)->getComponent<engine::ui::Text>();
  // The listener may outlast the row, so it holds a weak reference to alive_ and does nothing once
  // the row is gone.
  if (engine::ui::Button* button = drawer->getComponent<engine::ui::Button>())
    button->onClick.addListener([this, alive = std::weak_ptr<int>(alive_)] {
      if (alive.lock()) onDrawerClick();
    });
  clearInformation();
}

ResearchDrawer::~ResearchDrawer() {
  // The handle is empty if the scene unload destroyed the object first.
  if (engine::GameObject* drawer = drawerObject.get()) engine::destroy(drawer);
}

void ResearchDrawer::setInformation(const Block& b) {
  block = &b;
  if (engine::ui::Image* icon = iconImage.get()) {
    // Brings back the opacity that clearInformation sets to 0.
    icon->setColor(glm::vec4(1.0f));
    icon->setSprite(BlockSheetSprites::icon(b));
  }
  if (engine::ui::Text* text = drawerName.get()) text->setText(b.getLangName());
}

void ResearchDrawer::clearInformation() {
  block = nullptr;
  if (engine::ui::Image* icon = iconImage.get()) icon->setColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  if (engine::ui::Text* text = drawerName.get()) text->setText("");
}

void ResearchDrawer::onDrawerClick() {
  // For a blank row block is null, which Research ignores.
  if (Research* research = Research::instance.get()) research->onResearchInformationPointCellClick(block);
}

}  // namespace game
