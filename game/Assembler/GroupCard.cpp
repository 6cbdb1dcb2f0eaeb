// A card of the group or custom-part palette and its file drawers.
#include "game/Assembler/GroupCard.h"

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/Assembler/AssemblerUtils.h"
#include "game/Assembler/DpartFilePalette.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

// ---- GroupDrawer ------------------------------------------------------------------------------

GroupDrawer::GroupDrawer(DpartFilePalette& palette, GroupCard& card, std::string file, int drawerRank)
    : owner(&palette),
      groupName(card.name),
      folder(std::move(file)),
      rank(drawerRank),
      drawername(IUtils::removeFileSuffix(folder)),
      card_(&card) {
  engine::GameObject* o =
      PaletteKit::addCell(card.cardIScrollView(), "Prefabs/Assembler/group drawer cell", rank);
  if (!o) return;
  drawerObject = o;
  // The name was derived from the member folder, as the constructor's argument had already been
  // moved into it. This needs folder to stay declared before drawername.
  o->setName(drawername);
  drawerImage = o->getComponent<engine::ui::Image>();
  if (engine::GameObject* picture = o->child(0)) thumbnailImage = picture->getComponent<engine::ui::Image>();
  if (engine::GameObject* label = o->child(1))
    if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(drawername);
  // The placeholder is set first and replaced below if a saved thumbnail loads. Otherwise
  // isLoadThu stays false and createThumbnail renders one on a later turn.
  PaletteKit::changeImageRes(o->child(0), BuilderSprites::kNull);
  const std::string thumbnail = AssemblyThumbnail::pathOf(card.thumbnailFolder(), drawername);
  std::error_code ec;
  if (std::filesystem::is_regular_file(thumbnail, ec)) showThumbnail(IUtils::loadTexture2DFromSD(thumbnail));
  PaletteKit::onClickOf(o, [this] { onDrawerClick(); });
  setActivited(false);
}

// The flag is set only when a picture is really shown, so a null picture leaves the drawer open to
// another try.
void GroupDrawer::showThumbnail(std::shared_ptr<engine::Texture2D> picture) {
  engine::ui::Image* image = thumbnailImage.get();
  if (!picture || !image) return;
  image->setSprite(engine::Sprite::whole(std::move(picture)));
  IUtils::resetImageSize(image, {kThumbnailWidth, kThumbnailHeight});
  isLoadThu = true;
}

bool GroupDrawer::createThumbnail() {
  if (!isLoadThu)
    showThumbnail(AssemblerUtils::createDpartThumbnailImage(owner->container(), folder,
                                                            card_->thumbnailFolder(), drawername));
  return isLoadThu;
}

void GroupDrawer::onDrawerClick() { owner->onDrawerClick(*this); }

void GroupDrawer::setActivited(bool on) { PaletteKit::setDrawerLook(drawerObject.get(), on); }

GroupDpart* GroupDrawer::loadTemplate() {
  if (!isLoadGameObject) {
    // Set before loading, so the file is read at most once per drawer: a second click returns the
    // same template, and a file that failed gives null again without a new attempt.
    isLoadGameObject = true;
    std::unique_ptr<GroupDpart> group = AssemblerUtils::loadGroupDpart(
        owner->container(), DpartFilePalette::groupsSelectorParent.get(), folder, drawername);
    // A file of one group is placed as that group, not as a group inside a group.
    groupDpart = owner->keepTemplate(AssemblerUtils::unGroupDpartIfItIsOneGroup(std::move(group)));
  }
  return groupDpart.get();
}

// ---- GroupCard --------------------------------------------------------------------------------

GroupCard::GroupCard(DpartFilePalette& palette, std::string cardName, std::string icon, int cardRank,
                     engine::GameObject* paletteObject)
    : owner(&palette),
      name(std::move(cardName)),
      imgRes(std::move(icon)),
      rank(cardRank),
      cardFolder(palette.partsFolder() + name + "/") {
  objects = PaletteKit::makeCard(paletteObject, name, imgRes, rank,
                                 "Prefabs/Assembler/ass custom card scroll View", [this] { onCardClick(); });
  // Needs the card's objects from above, since each drawer adds its cell to their scroll view.
  listFiles();
}

std::string GroupCard::thumbnailFolder() const { return owner->thumbnailsFolder() + name + "/"; }

// Appends to whatever drawers exist and numbers on from drawerStack, so refreshDrawer empties both
// before calling it.
void GroupCard::listFiles() {
  std::error_code ec;
  if (!std::filesystem::is_directory(cardFolder, ec)) return;
  filesCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cardFolder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != AssemblyFile::kSuffix) continue;
    // Counted before the limit is tested, so the warning gives the true total: of 53 files, 50 get
    // drawers with ranks 0 to 49 and 3 are only counted.
    ++filesCount;
    if (drawerStack >= PaletteKit::kMaxDrawers) continue;
    drawerArr.push_back(std::make_unique<GroupDrawer>(*owner, *this, entry.path().string(), drawerStack));
    ++drawerStack;
  }
  if (filesCount > PaletteKit::kMaxDrawers)
    Log::input().warn("card \"" + name + "\" holds " + std::to_string(filesCount) + " files; the first " +
                      std::to_string(PaletteKit::kMaxDrawers) + " are shown");
}

// The chosen template is cleared whichever card or palette it came from, while the highlighted
// drawer is forgotten only if it belongs to this card.
void GroupCard::refreshDrawer() {
  DpartFilePalette::selectDpart.reset();
  // activitedDrawer is a plain pointer into drawerArr, so it must be cleared before the drawers
  // are destroyed, or the next click would switch off a highlight through a dangling pointer.
  for (const auto& drawer : drawerArr)
    if (owner->activitedDrawer == drawer.get()) owner->activitedDrawer = nullptr;
  // Cells are removed before the drawers, because their click handlers hold the drawers'
  // addresses.
  if (Vornak::IScrollView* list = cardIScrollView()) list->removeAllCell();
  drawerArr.clear();
  drawerStack = 0;
  loadThumbnailImageCount = 0;
  listFiles();
}

// With 2 drawers, the first two calls return false and the third true; an empty card returns true
// at once. The index moves on whatever the result, so one file that cannot be rendered does not
// hold up the rest.
bool GroupCard::loadThumbnailStep() {
  if (loadThumbnailImageCount >= drawerStack) return true;
  drawerArr[static_cast<size_t>(loadThumbnailImageCount++)]->createThumbnail();
  return false;
}

void GroupCard::onCardClick() { owner->setCardActivited(rank); }

void GroupCard::setActivited(bool on) {
  isActivited = on;
  PaletteKit::setCardLook(objects, on);
}

// Rank equals index here because listFiles numbers drawers as it appends them; a rank outside 0 to
// drawerStack - 1 gives null.
GroupDrawer* GroupCard::getDrawer(int r) const {
  return r >= 0 && r < drawerStack ? drawerArr[static_cast<size_t>(r)].get() : nullptr;
}

}  // namespace game
