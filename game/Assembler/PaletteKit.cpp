// Card buttons, list boxes and cells of the assembler's palettes.
#include "game/Assembler/PaletteKit.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/IScrollView.h"

namespace game {

// A null object, or one whose transform is not a RectTransform, is left as it is, so callers can
// hand over the result of a lookup untested.
void PaletteKit::placeAt(engine::GameObject* object, glm::vec2 anchored) {
  if (auto* rect = object ? dynamic_cast<engine::ui::RectTransform*>(object->transform()) : nullptr)
    rect->setAnchoredPosition(anchored);
}

void PaletteKit::onClickOf(engine::GameObject* object, std::function<void()> action) {
  if (auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr)
    button->onClick.addListener(std::move(action));
}

void PaletteKit::changeImageRes(engine::GameObject* object, const std::string& path) {
  if (auto* image = object ? object->getComponent<engine::ui::Image>() : nullptr)
    image->setSprite(engine::ui::Image::loadSprite(path));
}

// Resolves the box handle on each call; null when no box was made or it carries no scroll view.
Vornak::IScrollView* PaletteKit::CardObjects::scrollView() const {
  engine::GameObject* box = cardBoxObject.get();
  return box ? box->getComponent<Vornak::IScrollView>() : nullptr;
}

// The button and the list box are made independently: if one template cannot be instantiated, its
// handles stay empty and the other is still set up. Without a palette every handle is empty. Rank
// 2 puts the button at y = -51.3 - 35 * 2 = -121.3.
PaletteKit::CardObjects PaletteKit::makeCard(engine::GameObject* palette, const std::string& name,
                                             const std::string& icon, int rank,
                                             const std::string& boxTemplate, std::function<void()> onClick) {
  CardObjects card;
  if (!palette) return card;
  if (engine::GameObject* o = engine::instantiate("Prefabs/Builder/card", palette)) {
    card.cardObject = o;
    o->setName(name);
    placeAt(o, cardPosition(rank));
    // The prefab's first child carries the icon; the card's own image is the plate that
    // setCardLook swaps.
    card.itemObject = o->child(0);
    changeImageRes(o->child(0), icon);
    if (onClick) onClickOf(o, std::move(onClick));
  }
  if (engine::GameObject* box = engine::instantiate(boxTemplate, palette)) {
    card.cardBoxObject = box;
    box->setName(name + " box");
  }
  // Starting unselected is also what hides the new box.
  setCardLook(card, false);
  return card;
}

// Changes the plate and the box's visibility together. Other cards are not touched, so selecting
// one does not unselect the rest; the caller has to do that.
void PaletteKit::setCardLook(const CardObjects& card, bool active) {
  changeImageRes(card.cardObject.get(), active ? "builder/card-selected" : "builder/card-unselected");
  if (engine::GameObject* box = card.cardBoxObject.get()) box->setActive(active);
}

// Rows run downwards from y = -1: rank 0 sits at -1, rank 3 at -1 - 3 * 43 = -130.
engine::GameObject* PaletteKit::addCell(Vornak::IScrollView* list, const std::string& cellTemplate,
                                        int rank) {
  if (!list) return nullptr;
  engine::GameObject* o = engine::instantiate(cellTemplate);
  if (!o) return nullptr;
  // The cell joins the list before it is placed, so the position by rank is the last one written
  // here.
  list->addCell(o->transform());
  placeAt(o, {0.0f, -1.0f - static_cast<float>(rank) * kCellHeight});
  return o;
}

void PaletteKit::setDrawerLook(engine::GameObject* drawer, bool active) {
  changeImageRes(drawer, active ? "builder/drawer-selected" : "builder/drawer-unselected");
}

void PaletteKit::installCardIcons() {
  // Card icon -> the part whose icon it shows.
  static const std::pair<const char*, const char*> kIcons[] = {
      {"Assembler/Cards/dpartCube", "cube"},
      {"Assembler/Cards/light", "light_spot_1"},
      {"Assembler/Cards/coveredPropeller", "propeller_2"},
      {"Assembler/Cards/submarineCard", "sphere_sub_front_1"},
      {"Assembler/Cards/shipCard", "ship_front_1_1"},
      {"Assembler/Cards/dpartTurret", "turret_1"},
      {"Assembler/Cards/prefab", "cube_sub_bridge_1"},
      {"dparts/icon/dpartCube", "cube"}};
  // The resource cache does not own what is published.
  static std::vector<std::shared_ptr<const engine::ImageAsset>> held(std::size(kIcons));
  // The first row loads "dparts/icon/cube" and publishes it as "Assembler/Cards/dpartCube". A
  // later call publishes the held images again without loading them; an icon that gave no image is
  // skipped and tried again on that call.
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    if (!held[i]) held[i] = engine::Resources::image(std::string("dparts/icon/") + kIcons[i].second);
    if (held[i]) engine::Resources::add(kIcons[i].first, held[i]);
  }
}

}  // namespace game
