/*
 * Scrolls a list by dragging, by wheel and by direct calls, and checks where the content comes to
 * rest. The tests share a list view fixture and read the content's anchored y, which grows as the
 * content moves up. Drags, glides and springs play out over frames, so a test scripts the pointer
 * or runs frames before it reads the position.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

// A 400 x 400 vertical list view at (500, 500) with 1000 units of content hung from its top.
struct ListView {
  UiWorld w;
  ScrollRect* scroll;
  RectTransform* content;
  ListView() {
    auto* view = w.box("view", {500, 500}, {400, 400});
    view->gameObject()->addComponent<ui::Image>();
    view->gameObject()->addComponent<Mask>();
    scroll = view->gameObject()->addComponent<ScrollRect>();
    scroll->setHorizontal(false);
    // Anchor and pivot at the top centre make y = 0 the top of the list; the far end is y = 1000 -
    // 400 = 600.
    content = UiWorld::rect(view->gameObject(), "content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1000});
    scroll->setContent(content);
  }
  float y() const { return content->anchoredPosition().y; }
  void frames(int n) { w.rt.runFrames(n, 1 / 60.f); }
};

TEST(ScrollRect, ClampedContentStopsAtBothEnds) {
  ListView v;
  v.scroll->setMovementType(ScrollRect::MovementType::Clamped);
  // Without inertia nothing glides on after the release, so the end position follows from the drag
  // alone.
  v.scroll->setInertia(false);
  v.w.dragMouse({500, 500}, {500, 300}, 4);  // pulling down past the top
  EXPECT_FLOAT_EQ(v.y(), 0.0f);
  // The 700 pixels of pull exceed the 600 units of travel, so the clamp sets the result.
  v.w.dragMouse({500, 300}, {500, 1000}, 10);  // far up: stops with the bottom at the bottom
  EXPECT_FLOAT_EQ(v.y(), 600.0f);
  EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  // Normalized positions run from 1 at the top to 0 at the bottom, so 0.5 is y = 300.
  v.scroll->setVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(v.y(), 0.0f, 1e-3f);
  v.scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(v.y(), 300.0f, 1e-3f);
  EXPECT_NEAR(v.scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST(ScrollRect, ElasticContentOvershootsLessThanTheDragAndSpringsBack) {
  ListView v;
  v.scroll->setInertia(false);
  // The button is still held after the last step, so y is read during the pull, before the content
  // springs back.
  v.w.mouse({{{500, 500}, false}, {{500, 500}, true}, {{500, 400}, true}, {{500, 300}, true}});
  float pulled = v.y();
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f);  // rubber band: less than the 200 dragged
  v.w.mouse({{{500, 300}, false}});
  // Sixty frames give the spring one second to settle.
  v.frames(60);
  EXPECT_NEAR(v.y(), 0.0f, 0.5f);
  EXPECT_EQ(v.scroll->velocity(), glm::vec2(0.0f));
}

TEST(ScrollRect, InertiaCarriesTheContentOnAfterReleaseAndDiesOut) {
  ListView v;
  v.w.mouse({{{500, 300}, false},
             {{500, 300}, true},
             {{500, 320}, true},
             {{500, 340}, true},
             {{500, 360}, true},
             {{500, 380}, true},
             {{500, 400}, true}});
  float atRelease = v.y();
  v.w.mouse({{{500, 400}, false}});
  // The pointer moved 20 pixels per step up to the release, which is what gives the content its
  // speed.
  float v0 = v.scroll->velocity().y;
  EXPECT_GT(v0, 100.0f);
  v.frames(10);
  EXPECT_GT(v.y(), atRelease + 5.0f);
  EXPECT_LT(v.scroll->velocity().y, v0);
  // Ten seconds of frames: the velocity must reach exactly zero, not just grow small.
  v.frames(600);
  EXPECT_EQ(v.scroll->velocity().y, 0.0f);
  EXPECT_LE(v.y(), 600.0f + 0.5f);  // never rests past the end

  // A new press stops the glide.
  v.scroll->setVelocity({0, -500});
  v.w.mouse({{{500, 500}, true}});
  EXPECT_EQ(v.scroll->velocity(), glm::vec2(0.0f));
}

TEST(ScrollRect, TheWheelScrollsAndClampedStopsAtTheEnd) {
  ListView v;
  v.scroll->setMovementType(ScrollRect::MovementType::Clamped);
  v.scroll->setScrollSensitivity(50);
  auto wheel = [&](float dy) {
    v.w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) {
      in.setMousePosition({500, 500});
      in.addScroll({0, dy});
    });
  };
  // Two steps at a sensitivity of 50 move the content 100 units. The 5 steps back would lead to
  // -150 and stop at 0, and ten times 3 steps ask for 1500 and stop at 600.
  wheel(-2);  // wheel down: further down the list
  EXPECT_FLOAT_EQ(v.y(), 100.0f);
  wheel(5);
  EXPECT_FLOAT_EQ(v.y(), 0.0f);
  for (int i = 0; i < 10; ++i) wheel(-3);
  EXPECT_FLOAT_EQ(v.y(), 600.0f);
}

TEST(ScrollRect, ContentSmallerThanTheViewDoesNotMove) {
  ListView v;
  v.scroll->setContentSize({400, 100});
  EXPECT_EQ(v.scroll->contentSize(), glm::vec2(400, 100));
  // Content 100 high in a 400 high view has no travel. The frames after the drag let any elastic
  // pull go back to the start.
  v.w.dragMouse({500, 500}, {500, 700}, 4);
  v.frames(60);
  EXPECT_NEAR(v.y(), 0.0f, 0.5f);
  std::vector<glm::vec2> seen;
  // Listening starts after the drag has settled, so what is recorded comes from the resize: there
  // are now 1600 units of travel with the content still at the top, which is 1.
  v.scroll->onValueChanged.addListener([&](glm::vec2 p) { seen.push_back(p); });
  v.scroll->setContentSize({400, 2000});
  v.frames(1);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 1.0f, 1e-4f);
}

}  // namespace
