/*
 * Flattens a canvas's object tree into shared vertex and index lists plus batches that refer to
 * ranges of them. visit() walks the tree depth first, carrying the current clip, and emit() adds
 * one graphic's quads in world space.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Rects that do not meet give a zero size, not nullopt, which would mean no clipping at all.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

glm::u8vec4 toBytes(glm::vec4 c) {
  // The conversion to bytes truncates, so 0.5 is added to round: 0.5 becomes 128.
  c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

struct Builder {
  UiDrawList& out;
  Rect screen;
  UiMeshBuilder mesh;

  void emit(Graphic& g, const std::optional<Rect>& clip) {
    auto* rt = g.rectTransform();
    if (!rt) return;
    Rect bounds = rt->worldRect();
    // Tested before populate(), so a graphic out of view costs no mesh or text layout.
    if (!overlaps(bounds, clip ? *clip : screen)) return;  // scrolled out or off screen
    mesh.clear();
    g.populate(mesh);
    if (mesh.quads().empty()) return;
    UiTextureRef tex = g.texture();
    bool newBatch = out.batches.empty();
    if (!newBatch) {
      // Only the last batch may be extended; joining an earlier one would change the drawing
      // order.
      const UiBatch& last = out.batches.back();
      newBatch =
          !(last.texture == tex) || last.clipped != clip.has_value() || (clip && !(last.clip == *clip));
    }
    if (newBatch) {
      UiBatch b;
      b.texture = tex;
      b.clipped = clip.has_value();
      if (clip) b.clip = *clip;
      b.firstIndex = static_cast<uint32_t>(out.indices.size());
      out.batches.push_back(b);
    }
    const glm::mat4& m = rt->localToWorldMatrix();
    for (auto& q : mesh.quads()) {
      // Indices count from the start of the shared vertex list: a second quad gets 4, 5, 6, 4, 6,
      // 7.
      auto base = static_cast<uint32_t>(out.vertices.size());
      glm::u8vec4 col = toBytes(q.color);
      auto corner = [&](float x, float y, float u, float v) {
        glm::vec4 w = m * glm::vec4(x, y, 0.0f, 1.0f);
        out.vertices.push_back({glm::vec2(w), {u, v}, col});
      };
      corner(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y);
      corner(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y);
      corner(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y);
      corner(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y);
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
      out.batches.back().indexCount += 6;
    }
  }

  void visit(GameObject& go, std::optional<Rect> clip) {
    if (!go.activeInHierarchy()) return;
    Mask* mask = go.getComponent<Mask>();
    bool masking = mask && mask->isActiveAndEnabled();
    bool drawSelf = !masking || mask->showMaskGraphic();
    if (drawSelf)
      for (auto* g : go.getComponents<Graphic>())
        if (g->isActiveAndEnabled()) emit(*g, clip);
    // Narrowed after the mask's own graphics are emitted, so it clips only children. clip is a
    // by-value copy, which leaves siblings unaffected.
    if (masking) clip = intersect(clip, mask->clipRect());
    for (int i = 0; i < go.childCount(); ++i) visit(*go.child(i), clip);
  }
};

}  // namespace

void buildDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out) {
  Builder b{out, Rect{0, 0, screenSize.x, screenSize.y}, {}};
  b.visit(*canvas.gameObject(), std::nullopt);
}

}  // namespace engine::ui
