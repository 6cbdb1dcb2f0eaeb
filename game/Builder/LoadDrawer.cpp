// One row of the saved-ship browser.
#include "game/Builder/LoadDrawer.h"

#include <filesystem>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Builder/LoadSelector.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
std::string thumbnailPath(const std::string& name) {
  return ShipThumbnail::pathOf(GamePath::builderThumbnailFolder, name);
}

engine::ui::SpritePtr pictureOf(std::shared_ptr<engine::Texture2D> texture) {
  texture->setFilterMode(engine::FilterMode::Point);
  return std::make_shared<const engine::Sprite>(engine::Sprite::whole(std::move(texture)));
}
}  // namespace

LoadDrawer::LoadDrawer(LoadSelector& loadSelector, std::string folder, Vornak::IScrollView* iScrollView,
                       int rank)
    : loadSelector_(loadSelector), folder_(std::move(folder)), rank_(rank) {
  if (iScrollView) {
    if (engine::GameObject* o = engine::instantiate(kTemplate)) {
      loadDrawerObject_ = o;
      iScrollView->addCell(o->transform());
      if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(o->transform()))
        rt->setAnchoredPosition({0.0f, -2.0f - static_cast<float>(rank) * kCellHeight});
      loadDrawerImage_ = o->getComponent<engine::ui::Image>();
      if (engine::GameObject* label = o->child(0)) fileNameText_ = label->getComponent<engine::ui::Text>();
      if (engine::GameObject* picture = o->child(1))
        thumbnailImage_ = picture->getComponent<engine::ui::Image>();
      if (auto* button = o->getComponent<engine::ui::Button>())
        button->onClick.addListener([this] { onClick(); });
    }
  }
  if (engine::ui::Text* text = fileNameText_.get()) text->setText(getSubName());
  loadThumbnail();
}

void LoadDrawer::showPicture(engine::ui::SpritePtr sprite) {
  engine::ui::Image* image = thumbnailImage_.get();
  if (!image) return;
  image->setSprite(std::move(sprite));
  IUtils::resetImageSize(image, {kThumbnailWidth, kThumbnailHeight});
}

void LoadDrawer::loadThumbnail() {
  showPicture(engine::ui::Image::loadSprite(BuilderSprites::kNull));
  isLoadThu_ = false;
  // A missing thumbnail is the usual case for a new design: no log line for it.
  const std::string path = thumbnailPath(getSubName());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  std::shared_ptr<engine::Texture2D> texture = IUtils::loadTexture2DFromSD(path);
  if (!texture) return;
  showPicture(pictureOf(std::move(texture)));
  isLoadThu_ = true;
}

bool LoadDrawer::createThumbnailImage() {
  if (isLoadThu_) return false;
  ShipFileResult<ShipDesign> design = ShipDesign::readFile(folder_);
  if (!design) {
    Log::input().warn("no thumbnail for " + getSubName() + ": " + design.message);
    return false;
  }
  std::shared_ptr<engine::Texture2D> texture = ShipThumbnail::createThumbnailTexture2D(*design.value);
  if (!texture) return false;  // refused, with its toast; the null picture stays
  IUtils::createFolder(GamePath::builderThumbnailFolder);
  IUtils::saveTexture2D2SD(texture.get(), thumbnailPath(getSubName()));
  showPicture(pictureOf(std::move(texture)));
  isLoadThu_ = true;
  return true;
}

void LoadDrawer::setActivited(bool on) {
  activited_ = on;
  if (engine::ui::Image* image = loadDrawerImage_.get())
    image->setSprite(engine::ui::Image::loadSprite(on ? kSelected : kUnselected));
}

std::string LoadDrawer::getSubName() const { return std::filesystem::path(folder_).stem().string(); }

std::string LoadDrawer::getFileName() const { return std::filesystem::path(folder_).filename().string(); }

void LoadDrawer::onClick() { loadSelector_.onDrawerClick(rank_); }

void LoadDrawer::clear() {
  if (engine::GameObject* o = loadDrawerObject_.get()) engine::Runtime::current().destroy(o);
  loadDrawerObject_ = {};
}

}  // namespace game
