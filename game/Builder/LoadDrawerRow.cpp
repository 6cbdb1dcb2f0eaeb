// The load dialogs' row object.
#include "game/Builder/LoadDrawerRow.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Builder/PanelButtons.h"
#include "game/Pooler/ShipFiles/ShipFileText.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Builds and updates the list rows, connects the dialog panel's parts and deletes listed files
// after checks. Row parts are looked up once here and tested at each use, so a row lacking a part
// just shows less. Each picture passes through showPicture. On the panel, bind must run before
// fitRows, which does nothing until the list has been found.
LoadDrawerRow::LoadDrawerRow(Vornak::IScrollView* list, int rank, const std::string& name,
                             std::function<void()> onClick) {
  if (!list) return;
  engine::GameObject* o = engine::instantiate(kTemplate);
  if (!o) return;
  object_ = o;
  list->addCell(o->transform());
  // Rows step down 54 units below a gap of 2: rank 0 sits at -2, rank 3 at -2 - 3 * 54 = -164.
  if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(o->transform()))
    rt->setAnchoredPosition({0.0f, -2.0f - static_cast<float>(rank) * kCellHeight});
  background_ = o->getComponent<engine::ui::Image>();
  if (engine::GameObject* label = o->child(0)) name_ = label->getComponent<engine::ui::Text>();
  if (engine::GameObject* picture = o->child(1)) thumbnail_ = picture->getComponent<engine::ui::Image>();
  if (auto* button = o->getComponent<engine::ui::Button>()) button->onClick.addListener(std::move(onClick));
  if (engine::ui::Text* text = name_.get()) text->setText(name);
}

void LoadDrawerRow::showPicture(engine::ui::SpritePtr sprite) {
  engine::ui::Image* image = thumbnail_.get();
  if (!image) return;
  image->setSprite(std::move(sprite));
  // Repeated for each new sprite, since pictures can differ in shape.
  IUtils::resetImageSize(image, {kThumbnailWidth, kThumbnailHeight});
}

void LoadDrawerRow::showNull() { showPicture(engine::ui::Image::loadSprite(BuilderSprites::kNull)); }

bool LoadDrawerRow::showStored(const std::string& path) {
  // A missing picture is the usual case for a new file: no log line for it.
  std::error_code ec;
  // With an error code this returns false instead of throwing, so a path that cannot be examined
  // counts as having no picture.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::shared_ptr<engine::Texture2D> texture = IUtils::loadTexture2DFromSD(path);
  if (!texture) return false;
  showTexture(std::move(texture));
  return true;
}

void LoadDrawerRow::showTexture(std::shared_ptr<engine::Texture2D> texture) {
  // The texture must not be null; showStored and createThumbnailImage both test it before calling.
  // Point filtering keeps the pixels hard-edged when the picture is scaled.
  texture->setFilterMode(engine::FilterMode::Point);
  showPicture(std::make_shared<const engine::Sprite>(engine::Sprite::whole(std::move(texture))));
}

void LoadDrawerRow::setActivited(bool on) {
  if (engine::ui::Image* image = background_.get())
    image->setSprite(engine::ui::Image::loadSprite(on ? kSelected : kUnselected));
}

void LoadDrawerRow::clear() {
  if (engine::GameObject* o = object_.get()) engine::Runtime::current().destroy(o);
  // Emptied at once, though the object itself lasts until the frame's end, so a second clear does
  // nothing.
  object_ = {};
}

// Meant to run once per panel: each call adds listeners, so a second one would make a click run
// its action twice.
void LoadDialogPanel::bind(engine::GameObject* panel, std::function<void()> confirm,
                           std::function<void()> cancel, std::function<void()> del) {
  if (!panel) return;
  if (engine::GameObject* view = panel->find("Scroll View")) {
    list = view->getComponent<Vornak::IScrollView>();
    if (Vornak::IScrollView* l = list.get()) l->setPerCellHeight(LoadDrawerRow::kCellHeight);
  }
  if (engine::GameObject* t = panel->childCount() > 1 ? panel->child(1) : nullptr)
    if (engine::GameObject* text = t->child(0)) title = text->getComponent<engine::ui::Text>();
  listenChild(panel, 2, std::move(confirm));
  listenChild(panel, 3, std::move(cancel));
  listenChild(panel, 4, std::move(del));
}

void LoadDialogPanel::fitRows(int rows) const {
  // Old rows leave at the frame's end, so the height is set from the new count alone.
  Vornak::IScrollView* l = list.get();
  if (!l) return;
  // Only the height changes, the width is kept: 10 rows give 540.
  if (engine::ui::RectTransform* content = l->contentRectTransform.get())
    content->setSizeDelta({content->sizeDelta().x, LoadDrawerRow::kCellHeight * static_cast<float>(rows)});
  // 1 is the top. The position is a fraction of the scrollable range, so it is set after the
  // height.
  if (auto* scroll = l->gameObject()->getComponent<engine::ui::ScrollRect>())
    scroll->setVerticalNormalizedPosition(1.0f);
}

bool deleteListedFile(const std::string& path, const std::vector<std::string>& listed,
                      const std::string& folder, const std::string& suffix) {
  if (path.empty()) return false;
  const bool isListed = std::find(listed.begin(), listed.end(), path) != listed.end();
  const std::string name = std::filesystem::path(path).stem().string();
  // Rebuilding the path from folder, stem and suffix rejects a file in a subfolder or with another
  // extension, even if it was listed. Both tests compare text, so another spelling of the same
  // path is refused too.
  if (!isListed || ShipFileText::pathOf(folder, name, suffix) != path) {
    Log::input().warn("not deleted: " + path + " is not a listed file of " + folder);
    return false;
  }
  std::error_code ec;
  // remove would also delete an empty folder, so folders are stopped here. symlink_status does not
  // follow links: a link to a folder passes, and remove then takes away the link, not its target.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
    Log::input().warn("not deleted: " + path + " is a folder");
    return false;
  }
  // remove returns false both on an error and when nothing was there; only the error sets ec,
  // which picks the message.
  if (!std::filesystem::remove(path, ec)) {
    Log::input().warn("could not delete " + path +
                      (ec ? ": " + ec.message() : std::string(": already gone")));
    return false;
  }
  return true;
}

}  // namespace game
