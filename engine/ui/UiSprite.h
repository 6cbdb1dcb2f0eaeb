// UiSprite: what the UI needs of a sprite — the texture it lives in, its UV rectangle and its size
// in pixels. `texture` is an opaque key the renderer resolves; the UI never dereferences it.
#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace engine {

struct UiSprite {
  const void* texture = nullptr;
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  glm::vec2 size{0.0f};  // pixels; preserveAspect reads the ratio
};

using UiSpritePtr = std::shared_ptr<const UiSprite>;

}  // namespace engine
