/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rect, and how a canvas
 * scaler maps canvas units to screen pixels. Tables hold inputs next to expected results, and the
 * tests loop over them with a label in the failure messages. The anchored position is what
 * survives a parent resize or a reparent that doesn't keep the world pose, while the local
 * position follows from it and the parent's rect. After a change of screen or scaler, a layout or
 * a frame must run before results are read.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

// Compares within a thousandth, since the layout works in floats; the label names the case that
// failed.
void expectVec(glm::vec2 a, glm::vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Parent 400 x 200 with pivot (0.5, 0.5): its rect runs from (-200, -100) to (200, 100).
struct LayoutCase {
  const char* name;
  // Inputs: anchors are fractions of the parent's rect, the pivot is a fraction of the rect
  // itself, and sizeDelta is added to the span between the anchors.
  glm::vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  // Expected results. Size is the anchor span times the parent size plus sizeDelta: the inset case
  // gives 400 - 20 by 200 - 20. The local position is that of the pivot: an anchor at 0.25 of 400
  // with a bottom-left pivot gives x = -200 + 100 = -100.
  glm::vec2 size, localPos;
};
const LayoutCase kLayout[] = {
    {"centre anchor, centre pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {50, 30},
     {50, 30},
     {10, 20}},
    {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {50, 30}, {195, 95}},
    {"bottom-left corner, pivot bottom-left",
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0},
     {80, 40},
     {80, 40},
     {-200, -100}},
    {"stretch both, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {380, 180}, {0, 0}},
    {"stretch width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {400, 40}, {0, 100}},
    {"stretch with pivot bottom-left",
     {0.25f, 0},
     {0.75f, 1},
     {0, 0},
     {0, 0},
     {0, 0},
     {200, 200},
     {-100, -100}},
};

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRect) {
  UiWorld w;
  auto* parent = UiWorld::rect(w.canvasObject, "parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  for (const auto& c : kLayout) {
    // Starts centred at 100 x 100, so the expected values have to come from the setters that
    // follow.
    auto* r = UiWorld::rect(parent->gameObject(), c.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    r->setAnchors(c.anchorMin, c.anchorMax);
    r->setPivot(c.pivot);
    r->setSizeDelta(c.sizeDelta);
    r->setAnchoredPosition(c.pos);
    expectVec(r->rect().size(), c.size, c.name);
    expectVec(glm::vec2(r->localPosition()), c.localPos, c.name);
    expectVec(r->anchoredPosition(), c.pos, c.name);
    // The rect is given relative to the pivot, so a 50 x 30 rect with a centred pivot starts at
    // (-25, -15).
    expectVec(r->rect().min(), -c.pivot * c.size, c.name);
  }
}

TEST(RectTransform, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
  UiWorld w;
  auto* parent = UiWorld::rect(w.canvasObject, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* corner = UiWorld::rect(parent->gameObject(), "close", {1, 1}, {1, 1}, {-10, -10}, {20, 20});
  auto* fill = UiWorld::rect(parent->gameObject(), "fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  fill->stretchToParent();
  auto* inner = UiWorld::rect(fill->gameObject(), "inner", {1, 0}, {1, 0}, {0, 0}, {10, 10});

  parent->setSizeDelta({600, 300});
  // The parent's top-right moves from (200, 100) to (300, 150) around its centred pivot, and the
  // offset of -10 gives (290, 140).
  expectVec(glm::vec2(corner->localPosition()), {290, 140}, "corner follows the top-right");
  expectVec(corner->anchoredPosition(), {-10, -10}, "anchored position kept");
  expectVec(fill->rect().size(), {600, 300}, "stretched child grows");
  // inner is a child of fill, so the resize has to travel through fill to reach it. Its world
  // position is taken back into the parent's space, where the bottom-right corner is (300, -150).
  expectVec(glm::vec2(parent->inverseTransformPoint(inner->position())), {300, -150},
            "grandchild follows its stretched parent to the bottom-right");
}

TEST(RectTransform, ReparentingWithoutKeepingWorldPoseKeepsTheAnchoredPosition) {
  UiWorld w;
  auto* a = UiWorld::rect(w.canvasObject, "a", {0, 0}, {0, 0}, {100, 100}, {200, 200});
  auto* b = UiWorld::rect(w.canvasObject, "b", {1, 1}, {0.5f, 0.5f}, {-300, -300}, {400, 400});
  auto* item = UiWorld::rect(a->gameObject(), "item", {1, 1}, {0.5f, 0.5f}, {-20, -20}, {10, 10});
  // With false the anchored position is kept and the world position may jump. b is 400 x 400
  // around its centre, so its top-right is (200, 200) and the item lands 20 inside it on both
  // axes.
  item->gameObject()->setParent(b->gameObject(), false);
  expectVec(item->anchoredPosition(), {-20, -20}, "anchored kept");
  expectVec(glm::vec2(item->localPosition()), {180, 180}, "placed in b's top-right");

  glm::vec2 world = glm::vec2(item->position());
  item->gameObject()->setParent(a->gameObject(), true);
  expectVec(glm::vec2(item->position()), world, "world pose kept when asked");
}

TEST(RectTransform, ScreenPointsMapToLocalAndBackUnderAScaledCanvas) {
  UiWorld w({960, 540});
  auto* scaler = w.canvasObject->addComponent<CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  // The scaler was added after the world was built, so a layout has to run before the scale factor
  // shows its effect.
  UiSystem::of(w.rt).layout();
  ASSERT_FLOAT_EQ(w.canvas->scaleFactor(), 0.5f);
  // 200 x 100 canvas units at the canvas centre: 100 x 50 pixels around (480, 270).
  auto* r = UiWorld::rect(w.canvasObject, "r", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  expectVec(r->screenToLocal({480, 270}), {0, 0}, "centre");
  // (530 - 480) / 0.5 = 100 and (295 - 270) / 0.5 = 50, which is half the rect's size from its
  // centred pivot.
  expectVec(r->screenToLocal({530, 295}), {100, 50}, "top-right corner");
  EXPECT_TRUE(r->containsScreenPoint({529, 294}));
  // The right edge is at pixel 530, so 531 is just outside.
  EXPECT_FALSE(r->containsScreenPoint({531, 270}));
  expectVec(r->localToScreen({-100, -50}), {430, 245}, "bottom-left back to pixels");
  Rect wr = r->worldRect();
  EXPECT_NEAR(wr.width, 100, 1e-3);
  EXPECT_NEAR(wr.height, 50, 1e-3);

  r->setLocalEulerAngles({0, 0, 90});
  expectVec(r->screenToLocal({480, 320}), {100, 0}, "rotated rect: 50 px up is 100 units along its x");
}

struct ScalerCase {
  glm::vec2 screen, reference;
  float match, scale;
};
// The scale blends the width and height ratios as powers: (w / rw)^(1 - match) * (h / rh)^match.
// In the last row the ratios are 1 and 0.5, so match 0.5 gives the square root of 0.5, where a
// plain average would give 0.75.
const ScalerCase kScaler[] = {
    {{1920, 1080}, {1920, 1080}, 0.0f, 1.0f},
    {{960, 540}, {1920, 1080}, 1.0f, 0.5f},
    {{2560, 1080}, {1920, 1080}, 1.0f, 1.0f},  // ultra-wide, matching height
    {{2560, 1080}, {1920, 1080}, 0.0f, 4.0f / 3.0f},
    {{1920, 540}, {1920, 1080}, 0.5f, 0.70710678f},  // halfway in log space
};

TEST(CanvasScaler, ScalesByTheReferenceResolutionAndMatch) {
  UiWorld w;
  auto* scaler = w.canvasObject->addComponent<CanvasScaler>();
  for (const auto& c : kScaler) {
    scaler->setReferenceResolution(c.reference);
    scaler->setMatchWidthOrHeight(c.match);
    // Both the new screen size and the scaler settings take effect in the layout, so it comes
    // after them and before the checks.
    UiSystem::of(w.rt).setScreenSize(c.screen);
    UiSystem::of(w.rt).layout();
    EXPECT_NEAR(w.canvas->scaleFactor(), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    RectTransform* root = w.canvas->rectTransform();
    // The canvas changes its size in units so that it fills the screen: 2560 x 1080 at scale 4/3
    // means 1920 x 810 units.
    expectVec(root->rect().size() * c.scale, c.screen, "canvas covers the screen");
    Rect wr = root->worldRect();
    expectVec(wr.min(), {0, 0}, "from the bottom-left pixel");
    expectVec(wr.max(), c.screen, "to the top-right pixel");
  }
}

TEST(CanvasScaler, AnchoredWidgetsFollowTheScreenEdges) {
  UiWorld w({1920, 1080});
  auto* scaler = w.canvasObject->addComponent<CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  scaler->setMatchWidthOrHeight(1);
  // "wave": anchored top-right, 400 x 80, pos (-220, -60) from the corner.
  auto* wave = UiWorld::rect(w.canvasObject, "wave", {1, 1}, {0.5f, 0.5f}, {-220, -60}, {400, 80});
  w.rt.runFrames(1, 1 / 60.f);
  // Local (0, 0) is the pivot, here the centre: 1920 - 220 = 1700 and 1080 - 60 = 1020. With the
  // match on height, the wider screen keeps scale 1, so x becomes 2560 - 220 = 2340.
  expectVec(wave->localToScreen({0, 0}), {1700, 1020}, "1080p");
  UiSystem::of(w.rt).setScreenSize({2560, 1080});
  w.rt.runFrames(1, 1 / 60.f);
  expectVec(wave->localToScreen({0, 0}), {2340, 1020}, "wider screen, same height");
}

}  // namespace
