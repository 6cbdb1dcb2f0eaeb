/*
 * Finds a panel by its path, moves it in and out of view and ties the run's pause state to that.
 * The constructor resolves the panel, and the subclasses then call wire() and stackButtons() with
 * button names that child() looks up beneath it. Visibility is a matter of position only, so a
 * hidden panel's object stays active. leave() passes the scene and its exit steps to the
 * controller.
 */
#include "game/Pooler/Gui/PoolerMenuPanel.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/ButtonColumn.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/UiSprites.h"
#include "game/World.h"

namespace game {

PoolerMenuPanel::PoolerMenuPanel(Pooler* p, std::string path) : pooler(p), path_(std::move(path)) {
  // The warning is given only when the scene has a canvas; one with no HUD at all stays quiet.
  if (engine::GameObject* panel = engine::Runtime::current().findObject(path_))
    rectTrans = engine::ui::ensureRectTransform(panel);
  else if (engine::Runtime::current().findObject("Canvas"))
    Log::input().warn("HUD: no \"" + path_ + "\" in the scene");
}

// The pause is plain shared state, not a count: the last call wins, so hiding one panel resumes
// the run even while another is still shown.
void PoolerMenuPanel::setPaused(bool paused) {
  World::stopUpdata = paused;
  engine::Time::setTimeScale(paused ? 0.0f : 1.0f);
  Pooler::run().isGlobalShowIcon = !paused;
}

void PoolerMenuPanel::show(bool show) {
  shown_ = show;
  setPaused(show);
  // The pause state above is changed even when there is no panel to move.
  if (engine::ui::RectTransform* r = rectTrans.get()) r->setAnchoredPosition(show ? kShown : kHidden);
}

engine::GameObject* PoolerMenuPanel::child(const std::string& name) const {
  return rectTrans.get() ? engine::Runtime::current().findObject(path_ + "/" + name) : nullptr;
}

void PoolerMenuPanel::wire(const std::string& name, std::function<void()> onClick) const {
  engine::GameObject* g = child(name);
  engine::ui::Button* b = g ? g->getComponent<engine::ui::Button>() : nullptr;
  if (!b) {
    // A missing panel was dealt with in the constructor, so its buttons are not reported one by
    // one.
    if (rectTrans.get()) Log::input().warn("HUD: no button \"" + path_ + "/" + name + "\"");
    return;
  }
  b->onClick.addListener(std::move(onClick));
}

void PoolerMenuPanel::stackButtons(const std::vector<std::pair<std::string, bool>>& buttons) const {
  std::vector<std::pair<engine::GameObject*, bool>> column;
  // Missing buttons go in as null to keep the order; the loop below skips them.
  for (const auto& [name, usable] : buttons) column.emplace_back(child(name), usable);
  engine::ui::RectTransform* panel = rectTrans.get();
  closeUpButtonColumn(panel, column);
  if (!panel) return;
  // Panel and buttons get their pictures drawn at their own sizes: stretched, the corners smear.
  fitSprite(panel, "UI/panel");
  for (const auto& [button, usable] : column)
    if (button) fitSprite(engine::ui::ensureRectTransform(button), "UI/button");
}

// The sprite is picked for whole pixels, so a width of 159.6 asks for 160. With no picture for
// that size, the image keeps the one it has. rect must not be null.
void PoolerMenuPanel::fitSprite(engine::ui::RectTransform* rect, const std::string& sprite) {
  engine::ui::Image* image = rect->gameObject()->getComponent<engine::ui::Image>();
  const std::string path = UiSprites::sized(sprite, static_cast<int>(std::lround(rect->width())),
                                            static_cast<int>(std::lround(rect->height())));
  if (image && !path.empty()) image->setSprite(engine::ui::Image::loadSprite(path));
}

void PoolerMenuPanel::leave(const std::string& scene, const std::function<void()>& steps) const {
  if (!pooler) return Log::input().warn("no sea-scene controller to leave \"" + path_ + "\" through");
  pooler->exitScene(scene, steps);
}

}  // namespace game
