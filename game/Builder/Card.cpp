// A palette card and its entries, with their objects when the scene has a block selector.
#include "game/Builder/Card.h"

#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Utils/BlockSheetSprites.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
constexpr const char* kCardTemplate = "Prefabs/Builder/card";
constexpr const char* kBoxTemplate = "Prefabs/Builder/lab card scroll View";
constexpr const char* kDrawerTemplate = "Prefabs/Builder/drawer";

// Null objects and objects without a Button are passed over, so callers can hand in the result of
// a lookup unchecked.
void onClickOf(engine::GameObject* o, std::function<void()> action) {
  if (auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr)
    button->onClick.addListener(std::move(action));
}

void placeAt(engine::GameObject* o, glm::vec2 anchored) {
  if (auto* rect = o ? dynamic_cast<engine::ui::RectTransform*>(o->transform()) : nullptr)
    rect->setAnchoredPosition(anchored);
}
}  // namespace

// ---- Drawer ---------------------------------------------------------------------------------

Drawer::Drawer(Card& card, const Block& block, int rank, const std::function<void(Drawer&)>& onClick)
    : card_(&card), block_(&block), rank_(rank) {
  // A card built without a selector has no box and so no scroll view. The entry then keeps only
  // its card, block and rank, and drawerObject_ stays empty.
  Vornak::IScrollView* view = card.getScrollView();
  if (!view) return;
  engine::GameObject* o = engine::instantiate(kDrawerTemplate);
  if (!o) return;
  drawerObject_ = o;
  view->addCell(o->transform());
  // Entries stack downwards by rank: rank 0 sits at y = -1 and rank 2 at -1 - 2 * 43 = -87.
  placeAt(o, {0.0f, -1.0f - static_cast<float>(rank) * kCellHeight});
  // The type's recipe icon; a type without a picture (a mod block) keeps the swatch in its
  // thumbnail colour.
  if (engine::GameObject* icon = o->child(0))
    if (auto* image = icon->getComponent<engine::ui::Image>()) {
      // White replaces whatever colour the template's image had, so the picture isn't tinted.
      if (auto picture = BlockSheetSprites::icon(block)) {
        image->setSprite(std::move(picture));
        image->setColor({1, 1, 1, 1});
        image->setPreserveAspect(true);
      } else {
        image->setColor(block.getType().thumbnailColor);
      }
    }
  if (engine::GameObject* label = o->child(1))
    if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(block.getLangName());
  // The listener keeps this, which works because a Drawer can't be copied and its card holds it by
  // unique_ptr: its address stays the same when the card's vector grows.
  if (onClick) onClickOf(o, [this, onClick] { onClick(*this); });
}

// The objects belong to the scene and go with it.
Drawer::~Drawer() = default;

// The flag changes even for an entry without a cell, since changeImageRes ignores a null object.
void Drawer::setActivited(bool on) {
  activited_ = on;
  changeImageRes(drawerObject_.get(), on ? "builder/drawer-selected" : "builder/drawer-unselected");
}

void Drawer::changeImageRes(engine::GameObject* object, const std::string& path) {
  if (auto* image = object ? object->getComponent<engine::ui::Image>() : nullptr)
    image->setSprite(engine::ui::Image::loadSprite(path));
}

// ---- Card -----------------------------------------------------------------------------------

Card::Card(const CardInfo& info, engine::GameObject* selector, std::function<void(int)> onClick)
    : name(info.name), imgRes(info.imgRes), rank(info.rank) {
  // Without a selector both handles stay empty, and the later calls that use them only update the
  // card's data.
  if (selector) {
    cardObject_ = engine::instantiate(kCardTemplate, selector);
    cardBoxObject_ = engine::instantiate(kBoxTemplate, selector);
    if (engine::GameObject* o = cardObject_.get()) {
      o->setName(name);
      // The category icon goes on child 0. The object's own image is the background, which
      // refreshObjects switches between selected and unselected.
      Drawer::changeImageRes(o->child(0), imgRes);
      if (onClick) onClickOf(o, [r = rank, onClick] { onClick(r); });
    }
    if (engine::GameObject* box = cardBoxObject_.get()) box->setName(name + " box");
  }
  // The rank is the starting place in the column; CardManager renumbers the cards when career mode
  // hides some. Index 0 lies at y = -51.3 and index 2 at -51.3 - 70 = -121.3.
  setIndex(info.rank);
  refreshObjects();
}

Card::~Card() = default;

Vornak::IScrollView* Card::getScrollView() const {
  engine::GameObject* box = cardBoxObject_.get();
  return box ? box->getComponent<Vornak::IScrollView>() : nullptr;
}

Drawer* Card::addDrawer(const Block& block, const std::function<void(Drawer&)>& onClick) {
  // Entries get ranks 0 to 49; the fifty-first is refused, so callers must expect null.
  if (getDrawerCount() >= kMaxDrawers) {
    Log::input().warn("card \"" + name + "\" is full: a block type is left out of the palette");
    return nullptr;
  }
  // The count is read before the push, so the new entry's rank equals its index in drawers_, which
  // getDrawer relies on.
  drawers_.push_back(std::make_unique<Drawer>(*this, block, getDrawerCount(), onClick));
  return drawers_.back().get();
}

void Card::setIndex(int index) {
  index_ = index;
  placeAt(cardObject_.get(), getAnchoredPosition());
}

void Card::setActivited(bool on) {
  activited_ = on;
  refreshObjects();
}

void Card::setEnable(bool on) {
  enabled_ = on;
  refreshObjects();
}

// Brings the objects in line with both flags. The box needs the card enabled and active, so
// enabling a card again restores its box only if it is still the active one.
void Card::refreshObjects() {
  if (engine::GameObject* o = cardObject_.get()) {
    o->setActive(enabled_);
    Drawer::changeImageRes(o, activited_ ? "builder/card-selected" : "builder/card-unselected");
  }
  if (engine::GameObject* box = cardBoxObject_.get()) box->setActive(enabled_ && activited_);
}

Drawer* Card::getDrawer(int rank) const {
  return rank >= 0 && rank < getDrawerCount() ? drawers_[static_cast<size_t>(rank)].get() : nullptr;
}

// Changes just this entry; the highlight on any other entry is left for the caller to clear.
Drawer* Card::setDrawerActivity(int rank, bool on) {
  Drawer* d = getDrawer(rank);
  if (d) d->setActivited(on);
  return d;
}

}  // namespace game
