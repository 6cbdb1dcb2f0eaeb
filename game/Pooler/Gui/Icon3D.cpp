/*
 * Creates an icon on the canvas and keeps it over this object's projected position. awake builds
 * the icon hidden, start takes the 3D camera, and lateUpdate decides each frame whether it shows,
 * then places it and refreshes its fade and distance text. Without a camera the icon stays hidden.
 */
#include "game/Pooler/Gui/Icon3D.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Pooler/Pooler.h"
#include "game/WorldValues.h"

namespace game {

namespace {

void setLayerRecursively(engine::GameObject* o, int layer) {
  o->setLayer(layer);
  for (int i = 0; i < o->childCount(); ++i) setLayerRecursively(o->child(i), layer);
}

}  // namespace

// Tag 1 shows in every mode but 0; mode 2 adds tag 3, mode 3 adds tag 2, and mode 1 shows all
// tags.
bool Icon3D::showsTag(int showMode, int iconTag) {
  switch (showMode) {
    case 0: return false;
    case 1: return true;
    case 2: return iconTag == 1 || iconTag == 3;
    case 3: return iconTag == 1 || iconTag == 2;
    default: return iconTag == 1;
  }
}

// The switch comes just above 1200: 1200 gives "1200m", 1500 gives "1.5km".
std::string Icon3D::distanceText(float a) {
  return a > 1200 ? InstrumentKit::fixed(a * 0.001f, 1) + "km" : InstrumentKit::fixed(a, 0) + "m";
}

// A logistic curve falling from 1.1 at distance 0 through about 0.64 at 2000 towards 0.1, so far
// icons never fade out entirely.
float Icon3D::alphaForDistance(float a) {
  const float s = 1.0f / (1.0f + std::exp(-0.0005f * a));
  return 1.1f - 2.0f * (s - 0.5f);
}

void Icon3D::awake() {
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  engine::GameObject* canvas = rt ? rt->findObject("Canvas") : nullptr;
  if (canvas) canvasTrans_ = engine::ui::ensureRectTransform(canvas);
  if (iconTemplate.empty()) return;
  engine::GameObject* icon = engine::instantiate(iconTemplate, canvas);
  if (!icon) return;
  iconGameObject = icon;
  setLayerRecursively(icon, kIconLayer);
  iconRectTrans = engine::ui::ensureRectTransform(icon);
  iconImage = icon->getComponent<engine::ui::Image>();
  // The template's own colour becomes the base that the distance fade reuses.
  if (engine::ui::Image* image = iconImage.get()) color = image->color();
  if (hasDistanceTxt && icon->childCount() > 0)
    distanceTxt = icon->child(0)->getComponent<engine::ui::Text>();
  icon->setActive(false);  // until the first frame places it
}

void Icon3D::start() {
  if (const SubCamera* camera = SubCamera::instance.get()) camera3D_ = camera->camera3D;
}

void Icon3D::setIconColor(glm::vec4 c) {
  // Stored as well as applied, because a fading icon has its image colour rebuilt from it each
  // frame. The fade replaces the alpha given here on the image but not on the text.
  color = c;
  if (engine::ui::Image* image = iconImage.get()) image->setColor(c);
  if (engine::ui::Text* text = distanceTxt.get()) text->setColor(c);
}

void Icon3D::lateUpdate() {
  engine::GameObject* icon = iconGameObject.get();
  if (!icon) return;
  const engine::Camera* camera = camera3D_.get();
  const bool wanted = Pooler::run().isGlobalShowIcon && WorldValues::activeCamera != 1 && camera &&
                      showsTag(run().showMode.load(std::memory_order_relaxed), iconTag);
  if (!wanted) {
    icon->setActive(false);
    return;
  }
  const glm::vec3 pos = transform()->position();
  const engine::Transform* eye = camera->transform();
  // A point behind the eye would still project to screen coordinates, mirrored, so it is rejected
  // before the projection.
  if (glm::dot(eye->forward(), pos - eye->position()) <= 0) {
    icon->setActive(false);
    return;
  }
  const glm::vec3 screen = camera->worldToScreenPoint(pos);
  if (WorldValues::activeCamera == 0) {
    const engine::ui::RectTransform* canvas = canvasTrans_.get();
    // With no canvas the fallback (0, 0) fails the inset test below, so the icon is hidden.
    const glm::vec2 local = canvas ? canvas->screenToLocal({screen.x, screen.y}) : glm::vec2(0.0f);
    if (!(local.x <= kInsetMaxX && local.y >= kInsetMinY)) {
      icon->setActive(false);
      return;
    }
  }
  icon->setActive(true);
  icon->transform()->setPosition({screen.x, screen.y, 0});
  float a = 0;
  // World units times 10 give the game metres shown: 150 units read "1.5km". With no submarine the
  // distance stays 0.
  if (const MainSubmarine* sub = MainSubmarine::instance.get())
    a = 10 * glm::distance(pos, sub->transform()->position());
  if (transparentWithDistance)
    if (engine::ui::Image* image = iconImage.get())
      image->setColor({color.r, color.g, color.b, alphaForDistance(a)});
  if (engine::ui::Text* text = distanceTxt.get()) text->setText(distanceText(a));
}

void Icon3D::onDestroy() {
  // The icon hangs under the canvas, not under this object, so it has to be destroyed explicitly.
  if (engine::GameObject* icon = iconGameObject.get()) engine::destroy(icon);
}

}  // namespace game
