// IUtils helpers that ask the UI: pointer over UI, the tag under the first touch, image fitting.
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/IUtils.h"

namespace game {

bool IUtils::isPointGUI() { return engine::ui::EventSystem::isPointerOverUi(); }

bool IUtils::comparePointUIObjectTag(std::string_view tag) {
  // With two or more fingers down no single point is meant, so the answer is false. With none down
  // the mouse position is used.
  if (engine::Input::touchCount() > 1) return false;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return false;
  const glm::vec2 at =
      engine::Input::touchCount() == 1 ? engine::Input::getTouch(0).position : engine::Input::mousePosition();
  engine::ui::Graphic* hit = events->raycast(at);
  return hit && hit->gameObject()->compareTag(tag);
}

void IUtils::resetImageSize(engine::ui::Image* image, glm::vec2 maxSize) {
  if (!image || !image->sprite() || !image->sprite()->texture) return;
  const float w = static_cast<float>(image->sprite()->texture->width());
  const float h = static_cast<float>(image->sprite()->texture->height());
  engine::ui::RectTransform* rt = image->rectTransform();
  if (!rt || w <= 0.0f || h <= 0.0f) return;
  // Pictures wider than 3:2 take the full maxSize.x and the rest take the full maxSize.y, the
  // other side following the texture's proportions. With a maxSize of 150 by 150, a 300x100
  // texture becomes 150x50 and a 140x100 one 210x150, so the second case can exceed maxSize.x.
  if (w > 1.5f * h) {
    rt->setSizeWithCurrentAnchors(0, maxSize.x);
    rt->setSizeWithCurrentAnchors(1, maxSize.x * h / w);
  } else {
    rt->setSizeWithCurrentAnchors(1, maxSize.y);
    rt->setSizeWithCurrentAnchors(0, maxSize.y * w / h);
  }
}

}  // namespace game
