// The group and custom-part palettes' cards, template loading and lazy thumbnails.
#include "game/Assembler/DpartFilePalette.h"

#include <filesystem>

#include "engine/core/Runtime.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Dparts/DpartTypes.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
engine::ui::Text* textOf(engine::GameObject* o) { return o ? o->getComponent<engine::ui::Text>() : nullptr; }
}  // namespace

// One choice shared by the palettes built on this class: choosing in one replaces the choice made
// in another.
DpartRefT<GroupDpart> DpartFilePalette::selectDpart;
engine::Handle<engine::GameObject> DpartFilePalette::groupsSelectorParent;

// Cards are not made here. The derived constructor calls build, because a virtual call from this
// constructor would not reach the derived onCardRegistered.
DpartFilePalette::DpartFilePalette(DpartsEngine& container, const char* palettePath, std::string parts,
                                   std::string thumbnails)
    : dpartsEngine(&container), partsFolder_(std::move(parts)), thumbnailsFolder_(std::move(thumbnails)) {
  engine::Runtime& rt = engine::Runtime::current();
  mainTrans = rt.findObject(palettePath);
  cardText = textOf(rt.findObject(std::string(palettePath) + "/card name"));
  blockInformationText = textOf(rt.findObject("Canvas/block inc"));
  groupsSelectorParent = rt.findObject("Groups Selector Parent");
}

DpartFilePalette::~DpartFilePalette() = default;

void DpartFilePalette::build(std::span<const FixedCard> fixed, const std::string& extraIcon) {
  PaletteKit::installCardIcons();
  for (const FixedCard& card : fixed) registerCard(card.name, card.icon, true);
  std::error_code ec;
  // Names are gathered first and cards registered after the walk, so folders are not created while
  // the directory is being iterated. A parts folder that cannot be opened yields no names.
  std::vector<std::string> extra;
  for (const auto& entry : std::filesystem::directory_iterator(partsFolder_, ec))
    if (entry.is_directory(ec)) extra.push_back(entry.path().filename().string());
  // The fixed cards' folders turn up in the walk too, since registerCard has just made them; the
  // name check keeps them from getting a second card.
  for (const std::string& name : extra)
    if (!getCardByName(name)) registerCard(name, extraIcon, true);
  // Thumbnails whose assembly file has gone.
  for (const auto& card : cardsArr)
    IUtils::detectionRedundantFiles(card->cardFolder, "*.ass", card->thumbnailFolder());
  setCardActivited(0);
  loadThumbnailImageCount = 0;
}

// A full palette is refused before any folder is made. Folders come before the card, whose
// constructor lists its files, and the rank is the current count, so it equals the index in
// cardsArr.
GroupCard* DpartFilePalette::registerCard(const std::string& name, const std::string& icon,
                                          bool createFolders) {
  if (cardCount >= PaletteKit::kMaxCards) {
    Log::input().warn("the palette is full: the card \"" + name + "\" is left out");
    return nullptr;
  }
  if (createFolders) {
    IUtils::createFolder(partsFolder_ + name + "/");
    IUtils::createFolder(thumbnailsFolder_ + name + "/");
  }
  cardsArr.push_back(std::make_unique<GroupCard>(*this, name, icon, cardCount, mainTrans.get()));
  ++cardCount;
  // Called once the card is stored and counted, so an override already finds it through the
  // lookups.
  onCardRegistered(*cardsArr.back());
  return cardsArr.back().get();
}

void DpartFilePalette::show(bool on) {
  isShow = on;
  PaletteKit::placeAt(mainTrans.get(), on ? kShown : kHidden);
}

// A finished card uses one call just to pass the turn on: 3 drawers take 4 calls. A card added
// after the last one was done raises cardCount above the index, so the work resumes with it.
void DpartFilePalette::updata() {
  if (loadThumbnailImageCount >= cardCount) return;
  if (cardsArr[static_cast<size_t>(loadThumbnailImageCount)]->loadThumbnailStep()) ++loadThumbnailImageCount;
}

void DpartFilePalette::setCardActivited(int rank) {
  GroupCard* chosen = getCardById(rank);
  if (!chosen) return;
  for (const auto& card : cardsArr) card->setActivited(card.get() == chosen);
  activitedCard = chosen;
  if (engine::ui::Text* t = cardText.get()) t->setText(ILang::get(chosen->name, "card"));
}

GroupCard* DpartFilePalette::getCardById(int index) const {
  return index >= 0 && index < cardCount ? cardsArr[static_cast<size_t>(index)].get() : nullptr;
}

GroupCard* DpartFilePalette::getCardByName(const std::string& name) const {
  for (const auto& card : cardsArr)
    if (card->name == name) return card.get();
  return nullptr;
}

void DpartFilePalette::onDrawerClick(GroupDrawer& drawer) {
  // As in the catalogue: a part still hanging on the pointer is taken back, not placed.
  if (AssemblerInput::mouseSelectUnplaceDPart) AssemblerInput::cancelPlacing();
  // Assigned even when loading gives null, so a file that cannot be read clears the previous
  // choice instead of leaving it to be placed.
  selectDpart = drawer.loadTemplate();
  if (activitedDrawer) activitedDrawer->setActivited(false);
  drawer.setActivited(true);
  activitedDrawer = &drawer;
}

// Takes ownership and returns a plain pointer for the drawer to refer to. Templates live here and
// not in the drawers, so they outlast a refreshDrawer that destroys their drawer.
GroupDpart* DpartFilePalette::keepTemplate(std::unique_ptr<GroupDpart> group) {
  if (!group) return nullptr;
  group->setVisible(false);
  // Hidden templates are never hit by the placing ray.
  group->closeCollider(true);
  templates_.push_back(std::move(group));
  return templates_.back().get();
}

}  // namespace game
