// The palette's chosen block and its stock label.
#include "game/Builder/CardManager.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/GameSetting.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

CardManager* CardManager::instance = nullptr;
// Kept apart from activitedDrawer_ because selectBlock can choose a block that has no entry in the
// palette.
const Block* CardManager::selectBlockStatic = nullptr;

namespace {
// Gives an empty handle when the scene has no such object, and setText then does nothing.
engine::Handle<engine::ui::Text> findText(const char* path) {
  if (engine::GameObject* o = engine::Runtime::current().findObject(path))
    return o->getComponent<engine::ui::Text>();
  return {};
}
void setText(const engine::Handle<engine::ui::Text>& text, const std::string& s) {
  if (engine::ui::Text* t = text.get()) t->setText(s);
}
}  // namespace

// The labels must be found before buildPalette runs, because it opens the first card and writes to
// them.
CardManager::CardManager(BlocksManager& manager) : blocksManager(manager) {
  instance = this;
  cardName = findText("Canvas/card name");
  blockInformationText = findText("Canvas/block inc");
  cargoCountText = findText("Canvas/cargo count");
  // Stock only limits a design in career mode; elsewhere the label would only mislead.
  if (engine::ui::Text* text = cargoCountText.get()) text->gameObject()->setActive(GameSetting::isCareer);
  buildPalette();
}

void CardManager::buildPalette() {
  engine::GameObject* selector = engine::Runtime::current().findObject("Canvas/block selector");
  for (const CardInfo& info : CardsRegister::get().cardInfos())
    cardsArr_.push_back(std::make_unique<Card>(info, selector, [this](int rank) { setCardActivited(rank); }));
  const auto onDrawerClick = [this](Drawer& drawer) { setDrawerActivited(drawer, true); };
  // Indexed by block id; ids without a palette entry keep null.
  drawerArr_.assign(static_cast<size_t>(blocksManager.getIdStack()), nullptr);
  for (int id = 0; id < blocksManager.getIdStack(); ++id) {
    const Block* block = blocksManager.getBlockById(id);
    // The text "null" as card name marks a block that stays out of the palette; it is not a
    // missing value.
    if (!block || block->getAttributeCardName() == "null") continue;
    if (GameSetting::isCareer && !blocksManager.getIsUnlock(id)) continue;
    // An unknown card name leaves the block without an entry, and so does a full card, whose
    // addDrawer returns null.
    if (Card* card = getCardByName(block->getAttributeCardName()))
      drawerArr_[static_cast<size_t>(id)] = card->addDrawer(*block, onDrawerClick);
  }
  // Closes the gaps left by empty cards. With 3, 0 and 2 entries the second card is hidden and the
  // third takes index 1, at y = -86.3. Ranks don't change, so clicks still find the right card.
  if (GameSetting::isCareer) {
    int index = 0;
    for (auto& card : cardsArr_) {
      card->setEnable(card->getDrawerCount() > 0);
      if (card->isEnabled()) card->setIndex(index++);
    }
  }
  // The first card with entries opens (card 0 unless career mode left it empty).
  for (auto& card : cardsArr_)
    if (card->getDrawerCount() > 0) {
      // The card must be activated first, because the overload taking a rank looks the entry up in
      // activitedCard_. Choosing the entry also switches the builder to MODE_PLACE, so building
      // the palette does too.
      setCardActivited(card->getRank());
      setDrawerActivited(0);
      break;
    }
}

// Cards are matched by their rank here but fetched by position in getCard, so ranks must equal the
// order of cardInfos. A rank outside the list deactivates every card and leaves the name label as
// it was. The chosen block doesn't change.
void CardManager::setCardActivited(int rank) {
  for (auto& card : cardsArr_) card->setActivited(card->getRank() == rank);
  activitedCard_ = getCard(rank);
  if (activitedCard_) setText(cardName, ILang::get(activitedCard_->getCardName(), "card"));
}

void CardManager::setDrawerActivited(int rank) {
  if (!activitedCard_) return;
  if (Drawer* d = activitedCard_->getDrawer(rank)) setDrawerActivited(*d, true);
}

// The old highlight goes before the new one is set, so choosing the same entry twice leaves it
// highlighted. selectBlockStatic must be set before showInformation and updatecargoCount, which
// both read it.
void CardManager::setDrawerActivited(Drawer& drawer, bool isNeedChangeMode) {
  if (activitedDrawer_) activitedDrawer_->setActivited(false);
  if (activitedCard_ != &drawer.getCard()) setCardActivited(drawer.getCard().getRank());
  drawer.setActivited(true);
  activitedDrawer_ = &drawer;
  selectBlockStatic = &drawer.getBlock();
  showInformation(nullptr);
  updatecargoCount();
  if (isNeedChangeMode) Builder::changeMode(Builder::MODE_PLACE, drawer.getBlock().getLangName());
}

Card* CardManager::getCardByName(const std::string& name) const {
  for (const auto& card : cardsArr_)
    if (card->getCardName() == name) return card.get();
  return nullptr;
}

Card* CardManager::getCard(int rank) const {
  return rank >= 0 && rank < getCardCount() ? cardsArr_[static_cast<size_t>(rank)].get() : nullptr;
}

const Block* CardManager::getActivitedBlock() const {
  return activitedDrawer_ ? &activitedDrawer_->getBlock() : nullptr;
}

Drawer* CardManager::getDrawerByBlockId(int id) const {
  return id >= 0 && id < static_cast<int>(drawerArr_.size()) ? drawerArr_[static_cast<size_t>(id)] : nullptr;
}

CardManager::~CardManager() {
  // A newer manager may have taken over instance already; it must not be unregistered by the older
  // one's end.
  if (instance == this) instance = nullptr;
}

// The entry is used only if it holds this very Block object, not just the same id. Otherwise, as
// for a block locked in career mode, the block becomes the choice without touching the palette's
// highlight.
void CardManager::selectBlock(const Block& block) {
  if (Drawer* d = getDrawerByBlockId(block.getId()); d && &d->getBlock() == &block)
    return setDrawerActivited(*d, true);
  selectBlockStatic = &block;
  showInformation(nullptr);
  updatecargoCount();
  Builder::changeMode(Builder::MODE_PLACE, block.getLangName());
}

// A non-null argument shows another block's text without changing the choice; null shows the
// chosen block again, and with no choice the label stays as it is.
void CardManager::showInformation(const Block* selected) {
  if (const Block* b = selected ? selected : selectBlockStatic)
    setText(blockInformationText, b->getBasicInformation());
}

void CardManager::updatecargoCount() {
  if (!selectBlockStatic) return;
  // INT_MAX stands for unlimited stock and is shown as a word. A count of 12 is written as a
  // number in green, while 0 or less turns red. The label string is stored even when the scene has
  // no text object for it.
  const int count = blocksManager.getMainStationCargoCount(*selectBlockStatic);
  cargoCountLabel_ =
      ILang::get("Count") + ":" + (count == INT_MAX ? ILang::get("Unlimit") : std::to_string(count));
  if (engine::ui::Text* text = cargoCountText.get()) {
    text->setText(cargoCountLabel_);
    text->setColor(count <= 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
  }
}

}  // namespace game
