// A catalogue card and its drawers.
#include "game/Assembler/DpartCard.h"

#include "engine/ui/Text.h"
#include "game/Assembler/DpartCardManager.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Template, rank and translated name are stored before the cell is made, so a drawer whose cell
// could not be added still keeps its place and its template in the card.
DpartDrawer::DpartDrawer(DpartCardManager& manager, DpartCard& card, Dpart& part, int rank)
    : dpartCardManager(&manager), dpart(&part), rank(rank), drawername(ILang::get(part.getName(), "dpart")) {
  isLoadThu = static_cast<bool>(part.getIconSprite());
  engine::GameObject* o = PaletteKit::addCell(card.cardIScrollView(), "Prefabs/Assembler/dpart drawer", rank);
  if (!o) return;
  drawerObject = o;
  o->setName(part.getName());
  drawerImage = o->getComponent<engine::ui::Image>();
  // Children are taken by position: child 0 must be the icon and child 1 the label in the prefab.
  if (engine::GameObject* icon = o->child(0)) drawerIconImage = icon->getComponent<engine::ui::Image>();
  if (engine::GameObject* label = o->child(1))
    if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(drawername);
  setIcon(part.getIconSprite());
  // The handler keeps this drawer's address, which stays valid because the card holds drawers
  // through unique_ptr: growing drawerArr moves the pointers, not the drawers.
  PaletteKit::onClickOf(o, [this] { onDrawerClick(); });
  setActivited(false);
}

// Only the rank is passed on; the manager looks it up in the active card, the one whose list is
// shown.
void DpartDrawer::onDrawerClick() { dpartCardManager->onDrawerClick(nullptr, rank); }

void DpartDrawer::setActivited(bool on) { PaletteKit::setDrawerLook(drawerObject.get(), on); }

void DpartDrawer::setIcon(std::shared_ptr<const engine::Sprite> sprite) {
  engine::ui::Image* image = drawerIconImage.get();
  // A part without an icon comes here with a null sprite and leaves the image as it is until
  // createIcon supplies one.
  if (!image || !sprite) return;
  image->setSprite(std::move(sprite));
  image->setColor({1, 1, 1, 1});
}

DpartCard::DpartCard(DpartCardManager& manager, std::string cardName, std::string icon, int cardRank,
                     engine::GameObject* palette)
    : dpartCardManager(&manager), name(std::move(cardName)), imgRes(std::move(icon)), rank(cardRank) {
  objects = PaletteKit::makeCard(palette, name, imgRes, rank, "Prefabs/Assembler/ass card scroll View",
                                 [this] { onCardClick(); });
}

// The new drawer's rank is the count before it is raised, so rank and index in drawerArr stay
// equal, which getDrawer relies on.
DpartDrawer* DpartCard::addDrawer(Dpart& part) {
  if (drawerStack >= PaletteKit::kMaxDrawers) {
    Log::input().warn("card \"" + name + "\" is full: part " + part.getName() +
                      " is left out of the palette");
    return nullptr;
  }
  drawerArr.push_back(std::make_unique<DpartDrawer>(*dpartCardManager, *this, part, drawerStack));
  ++drawerStack;
  return drawerArr.back().get();
}

void DpartCard::onCardClick() { dpartCardManager->setCardActivited(rank); }

void DpartCard::setActivited(bool on) {
  isActivited = on;
  PaletteKit::setCardLook(objects, on);
}

// With 3 drawers, ranks 0 to 2 give a drawer, while -1 and 3 give null.
DpartDrawer* DpartCard::getDrawer(int r) const {
  return r >= 0 && r < drawerStack ? drawerArr[static_cast<size_t>(r)].get() : nullptr;
}

}  // namespace game
