// The catalogue palette: cards, drawers, the chosen template and the generated icons.
#include "game/Assembler/DpartCardManager.h"

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/AssemblerUtils.h"
#include "game/Dparts/DpartTypes.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
struct CardRow {
  const char* name;
  const char* icon;
};
// A row's position is the card's rank, so "geometry" is card 0, the one opened at start. The names
// are keys too: a part lands on a card only if its own card name matches one exactly.
constexpr CardRow kCards[] = {{"geometry", "Assembler/Cards/dpartCube"},
                              {"light", "Assembler/Cards/light"},
                              {"transmission", "Assembler/Cards/coveredPropeller"},
                              {"submarine", "Assembler/Cards/submarineCard"},
                              {"ship", "Assembler/Cards/shipCard"},
                              {"function", "Assembler/Cards/dpartTurret"}};

engine::GameObject* find(const char* path) { return engine::Runtime::current().findObject(path); }
engine::ui::Text* textOf(engine::GameObject* o) { return o ? o->getComponent<engine::ui::Text>() : nullptr; }
}  // namespace

DpartRef DpartCardManager::selectDPartStatic;

std::string DpartCardManager::iconPath(const std::string& dpartName) {
  return GamePath::SDPATH + "Resources/Dparts/Icon/" + dpartName + ".png";
}

DpartCardManager::DpartCardManager(DpartsManager& manager, DpartsEngine& engine)
    : dpartsManager(&manager), dpartsEngine(&engine) {
  PaletteKit::installCardIcons();
  // Must be found before the cards are registered, since registerCard passes it to each card as
  // the parent of its button and list.
  dpartSelector = find("Canvas/dparts selector");
  cardName = find("Canvas/dparts selector/card name");
  cardText = textOf(cardName.get());
  blockInformationText = textOf(find("Canvas/block inc"));
  for (int rank = 0; rank < static_cast<int>(std::size(kCards)); ++rank)
    registerCard(kCards[rank].name, kCards[rank].icon, rank);
  // The catalogue's own size: mods may grow it.
  for (int id = 0; id < dpartsManager->getBlockCount(); ++id) {
    Dpart* part = dpartsManager->getDPartById(id);
    // The text "null" as card name keeps a part out of the palette. A name that matches no card
    // also leaves the part out, without a log line.
    if (!part || part->getAttributeCardName() == "null") continue;
    if (DpartCard* card = getCardByName(part->getAttributeCardName())) card->addDrawer(*part);
  }
  // The card comes first, because setDrawerActivited looks the rank up in the active card and does
  // nothing without one.
  setCardActivited(0);
  setDrawerActivited(0);
  // Drawer 0 shows as chosen, yet nothing is placed until a drawer is clicked.
  selectDPartStatic.reset();
  // Runs last because it walks the drawers made above.
  createMissingIcons();
}

DpartCardManager::~DpartCardManager() = default;

// The rank is the caller's and is not checked against the slot; only the number of cards is
// limited here.
DpartCard* DpartCardManager::registerCard(const std::string& name, const std::string& imgRes, int rank) {
  if (cardCount >= PaletteKit::kMaxCards) {
    Log::input().warn("the catalogue palette is full: card \"" + name + "\" is left out");
    return nullptr;
  }
  cardsArr.push_back(std::make_unique<DpartCard>(*this, name, imgRes, rank, dpartSelector.get()));
  ++cardCount;
  return cardsArr.back().get();
}

DpartCard* DpartCardManager::getCardByName(const std::string& name) const {
  for (const auto& card : cardsArr)
    if (card->getCardName() == name) return card.get();
  return nullptr;
}

// Compares the stored rank rather than indexing, so an unknown rank gives null.
DpartCard* DpartCardManager::getCard(int rank) const {
  for (const auto& card : cardsArr)
    if (card->rank == rank) return card.get();
  return nullptr;
}

// An unknown rank changes nothing. The chosen drawer is left alone: after picking drawer 2 of card
// 0 and opening card 3, that drawer keeps its highlight and its template is still the one to
// place.
void DpartCardManager::setCardActivited(int rank) {
  DpartCard* chosen = getCard(rank);
  if (!chosen) return;
  for (const auto& card : cardsArr) card->setActivited(card.get() == chosen);
  activitedCard = chosen;
  if (engine::ui::Text* t = cardText.get()) t->setText(ILang::get(chosen->getCardName(), "card"));
}

void DpartCardManager::setDrawerActivited(int rank) {
  DpartDrawer* drawer = activitedCard ? activitedCard->getDrawer(rank) : nullptr;
  if (!drawer) return;
  // The old highlight goes off before the new one goes on. When the same drawer is chosen twice,
  // the reverse order would leave it dark.
  if (activitedDrawer) activitedDrawer->setActivited(false);
  drawer->setActivited(true);
  activitedDrawer = drawer;
  Dpart* part = drawer->getDpart();
  selectDPartStatic = part;
  if (engine::ui::Text* t = blockInformationText.get(); t && part) t->setText(part->getBasicInformation());
}

// The part argument is ignored; the rank within the active card decides. A rank without a drawer
// keeps the earlier choice, but a part still hanging on the pointer is cancelled either way.
void DpartCardManager::onDrawerClick(Dpart*, int rank) {
  setDrawerActivited(rank);
  if (AssemblerInput::mouseSelectUnplaceDPart) AssemblerInput::cancelPlacing();
}

int DpartCardManager::createMissingIcons() {
  bool logged = false;
  int made = 0;
  for (const auto& card : cardsArr)
    for (const auto& drawer : card->drawerArr) {
      Dpart* part = drawer->getDpart();
      if (!part || part->getIconSprite() || part->isMod) continue;
      // The comma joins both actions under the one condition, so the line is logged once, before
      // the first icon, and not at all when no icon is missing.
      if (!logged) Log::input().info("[Warning]Create thumbnail image is open!"), logged = true;
      made += createIcon(*drawer) ? 1 : 0;
    }
  return made;
}

// Puts a temporary view of the part's model before the pre-shot camera, takes a 500 by 400 picture
// and shows it in the drawer. Without a part, parent, camera or model it returns false before
// anything is changed.
bool DpartCardManager::createIcon(DpartDrawer& drawer) {
  Dpart* part = drawer.getDpart();
  engine::GameObject* parent = Assembler::preShotParent.get();
  engine::Camera* camera = Assembler::preShotCamera.get();
  if (!part || !parent || !camera) return false;
  engine::GameObject* model = engine::instantiate(DPART_MODEL_FOLDER + part->getName(), parent);
  if (!model) return false;
  model->transform()->setLocalPosition(glm::vec3(0.0f));
  IUtils::changeLayerWithChildrens(model, DPART_LAYER);
  // A failed write is a log line there and leaves the drawer without an icon.
  std::shared_ptr<engine::Texture2D> picture = AssemblerUtils::createGameObjectThumbnailImage(
      model, camera, iconPath(part->getName()),
      {0.0f, 0.0f, static_cast<float>(kIconWidth), static_cast<float>(kIconHeight)});
  // The model goes back to the hidden layer before the picture is checked, so a failed shot leaves
  // it hidden as well.
  IUtils::changeLayerWithChildrens(model, HIDDEN_DPART_LAYER);
  if (!picture) return false;
  drawer.setIcon(std::make_shared<engine::Sprite>(engine::Sprite::whole(picture)));
  drawer.isLoadThu = true;
  Log::input().info("[CTI]Create thumbnail [" + part->getName() + "] successed!");
  return true;
}

}  // namespace game
