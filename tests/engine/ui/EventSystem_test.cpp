/*
 * Drives the UI event system with scripted mouse and touch frames and checks which widget hears
 * what. Each test builds a small canvas in a UiWorld, feeds pointer positions and button states
 * through it, and reads the result from click counters, an event log or the event system's own
 * queries. The log keeps arrival order across widgets, so the expected vectors pin down the
 * sequence as well as the set of events. Positions are in pixels with y pointing up, and a box is
 * given by its centre and size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

// Records every pointer event it receives as "name:event".
struct Probe : Component,
               PointerEnterHandler,
               PointerExitHandler,
               PointerDownHandler,
               PointerUpHandler,
               PointerClickHandler,
               BeginDragHandler,
               DragHandler,
               EndDragHandler {
  // Must point at a vector before the first event arrives, because add writes straight through it.
  // Several probes may share one vector, which then holds their events in order of arrival.
  std::vector<std::string>* log = nullptr;
  void add(const char* e) { log->push_back(gameObject()->name() + ":" + e); }
  void onPointerEnter(PointerEventData&) override { add("enter"); }
  void onPointerExit(PointerEventData&) override { add("exit"); }
  void onPointerDown(PointerEventData&) override { add("down"); }
  void onPointerUp(PointerEventData&) override { add("up"); }
  void onPointerClick(PointerEventData&) override { add("click"); }
  void onBeginDrag(PointerEventData&) override { add("begin"); }
  void onDrag(PointerEventData&) override { add("drag"); }
  void onEndDrag(PointerEventData&) override { add("end"); }
};

struct Counted {
  Button* button;
  int clicks = 0;
};

// The Image sits on the same object as the Button to give the pointer something to hit: with its
// raycast target off, clicks pass through to what lies below.
Counted button(UiWorld& w, const std::string& name, glm::vec2 center, glm::vec2 size) {
  auto* r = w.box(name, center, size);
  r->gameObject()->addComponent<ui::Image>();
  Counted c{r->gameObject()->addComponent<Button>()};
  return c;
}

// Works through the rules that decide which widget gets a click, changing the conditions step by
// step on the same two buttons. The counters run on through the test, so each expectation builds
// on the clicks before it.
TEST(EventSystem, ClickGoesToTheTopmostOfOverlappingWidgets) {
  UiWorld w;
  auto lower = button(w, "lower", {500, 500}, {200, 200});
  auto upper = button(w, "upper", {550, 500}, {200, 200});  // later sibling: drawn on top
  int lowerClicks = 0, upperClicks = 0;
  lower.button->onClick.addListener([&] { ++lowerClicks; });
  upper.button->onClick.addListener([&] { ++upperClicks; });

  // lower spans x 400 to 600 and upper 450 to 650, so 560 lies in both and 410 in lower alone.
  w.click({560, 500});  // both rects
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 0);
  w.click({410, 500});  // lower only
  EXPECT_EQ(lowerClicks, 1);

  // Not interactable: it still covers the lower one but does nothing.
  upper.button->setInteractable(false);
  w.click({560, 500});
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 1);

  // Inactive, or not a raycast target: the pointer reaches the lower one.
  upper.button->gameObject()->setActive(false);
  w.click({560, 500});
  EXPECT_EQ(lowerClicks, 2);
  // Active and interactable are restored first, so the raycast target flag is the one thing that
  // lets the next click through.
  upper.button->gameObject()->setActive(true);
  upper.button->setInteractable(true);
  upper.button->gameObject()->getComponent<ui::Image>()->setRaycastTarget(false);
  w.click({560, 500});
  EXPECT_EQ(lowerClicks, 3);
  EXPECT_EQ(upperClicks, 1);

  // A higher canvas sorting order wins over tree order.
  upper.button->gameObject()->getComponent<ui::Image>()->setRaycastTarget(true);
  w.canvas->setSortingOrder(1);
  auto* overlay = GameObject::create("Overlay");
  overlay->addComponent<Canvas>()->setSortingOrder(5);
  // Anchor and pivot at the bottom-left corner put this 2000 x 2000 image over the click point. It
  // has no click handler, so the click is absorbed: upper's count stays the same, yet the pointer
  // counts as over the UI.
  auto* cover = UiWorld::rect(overlay, "cover", {0, 0}, {0, 0}, {0, 0}, {2000, 2000});
  cover->gameObject()->addComponent<ui::Image>();
  w.click({560, 500});
  EXPECT_EQ(upperClicks, 1);
  EXPECT_TRUE(EventSystem::isPointerOverUi());
}

TEST(EventSystem, RemovedListenersAndThrowingListenersDoNotBreakClicks) {
  UiWorld w;
  testing_support::LogCapture log;
  auto b = button(w, "b", {100, 100}, {100, 100});
  int calls = 0;
  // The throwing listener is registered first, so calls reaching 1 shows that the exception
  // neither stops the later listener nor escapes the click. Its message ends up in the log.
  b.button->onClick.addListener([&] { throw std::runtime_error("boom"); });
  b.button->onClick.addListener([&] { ++calls; });
  w.click({100, 100});
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.contains("boom"));
  b.button->onClick.removeAllListeners();
  w.click({100, 100});
  EXPECT_EQ(calls, 1);
}

TEST(EventSystem, EnterAndExitFollowTheHierarchyUnderThePointer) {
  UiWorld w;
  std::vector<std::string> log;
  auto* panel = w.box("panel", {500, 500}, {400, 400});
  panel->gameObject()->addComponent<ui::Image>();
  panel->gameObject()->addComponent<Probe>()->log = &log;
  auto* child = UiWorld::rect(panel->gameObject(), "child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  child->gameObject()->addComponent<ui::Image>();
  child->gameObject()->addComponent<Probe>()->log = &log;

  // panel spans 300 to 700 and child 450 to 550 on both axes, so the path goes outside, panel,
  // child, panel, outside. Moving onto the child sends the panel no exit, because the child is its
  // descendant and the panel still counts as entered.
  w.mouse(
      {{{10, 10}, false}, {{400, 500}, false}, {{500, 500}, false}, {{400, 500}, false}, {{10, 10}, false}});
  EXPECT_EQ(log, (std::vector<std::string>{"panel:enter", "child:enter", "child:exit", "panel:exit"}));
  EXPECT_FALSE(EventSystem::isPointerOverUi());
}

TEST(EventSystem, ReleasingOutsideThePressedWidgetSendsUpButNoClick) {
  UiWorld w;
  std::vector<std::string> log;
  auto* a = w.box("a", {100, 100}, {100, 100});
  a->gameObject()->addComponent<ui::Image>();
  a->gameObject()->addComponent<Probe>()->log = &log;
  // a spans 50 to 150, so the pointer leaves it while held. That one frame yields the exit, the
  // drag start and the first drag. The release then sends up before end, and no click since it
  // happens off the widget.
  w.mouse({{{100, 100}, false}, {{100, 100}, true}, {{300, 300}, true}, {{300, 300}, false}});
  // The probe is its own drag target, so the drag does not cancel its press.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:enter", "a:down", "a:exit", "a:begin", "a:drag", "a:up", "a:end"}));
}

TEST(EventSystem, DragsStartPastTheThresholdAndGoToTheDragTarget) {
  UiWorld w;
  std::vector<std::string> log;
  auto* a = w.box("a", {500, 500}, {400, 400});
  a->gameObject()->addComponent<ui::Image>();
  a->gameObject()->addComponent<Probe>()->log = &log;
  // The 5 pixel move logs nothing and the 20 pixel one starts the drag, with begin and the first
  // drag in the same frame. The move to 540 gives the second drag. The release is still over a,
  // which spans 300 to 700, so a click comes between up and end.
  w.mouse({{{500, 500}, false},
           {{500, 500}, true},
           {{505, 500}, true},
           {{520, 500}, true},
           {{540, 500}, true},
           {{540, 500}, false}});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:begin", "a:drag", "a:drag", "a:up",
                                           "a:click", "a:end"}));
}

TEST(EventSystem, DraggingAScrollViewCancelsTheClickOnTheButtonInIt) {
  UiWorld w;
  auto* view = w.box("view", {500, 500}, {400, 400});
  view->gameObject()->addComponent<ui::Image>();
  auto* scroll = view->gameObject()->addComponent<ScrollRect>();
  // The content hangs from the view's top edge at y 700 and the item runs from 650 down to 550, so
  // (500, 600) is the middle of the button.
  auto* content = UiWorld::rect(view->gameObject(), "content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1000});
  scroll->setContent(content);
  auto* item = UiWorld::rect(content->gameObject(), "item", {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100});
  item->gameObject()->addComponent<ui::Image>();
  auto* b = item->gameObject()->addComponent<Button>();
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });

  w.click({500, 600});
  EXPECT_EQ(clicks, 1);
  // The drag lifts the button along with the content, so the release can still be over it. The
  // count stays at 1 because the scroll view, not the button, is the drag target, and a drag that
  // goes to another object drops the press.
  w.dragMouse({500, 600}, {500, 700}, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(content->anchoredPosition().y, 50.0f);
}

TEST(EventSystem, EachTouchIsItsOwnPointerAndTouchesOverrideTheMouse) {
  UiWorld w;
  auto left = button(w, "left", {200, 200}, {200, 200});
  auto right = button(w, "right", {800, 200}, {200, 200});
  int l = 0, r = 0;
  left.button->onClick.addListener([&] { ++l; });
  right.button->onClick.addListener([&] { ++r; });
  // Runs one frame with exactly these touches, so a series of calls plays out a gesture frame by
  // frame.
  auto touches = [&](std::vector<Touch> t) {
    w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) { in.setTouches(t); });
  };
  touches({{.fingerId = 0, .position = {200, 200}, .phase = TouchPhase::Began},
           {.fingerId = 1, .position = {800, 200}, .phase = TouchPhase::Began}});
  EXPECT_TRUE(EventSystem::isPointerOverUi(0));
  EXPECT_TRUE(EventSystem::isPointerOverUi(1));
  // No touch has id 2, and an unknown finger is reported as not over the UI.
  EXPECT_FALSE(EventSystem::isPointerOverUi(2));
  // Finger 0 lifts on its button; finger 1 slides off before lifting: no click for it.
  touches({{.fingerId = 0, .position = {200, 200}, .phase = TouchPhase::Ended},
           {.fingerId = 1, .position = {800, 600}, .phase = TouchPhase::Moved}});
  touches({{.fingerId = 1, .position = {800, 600}, .phase = TouchPhase::Ended}});
  touches({});
  EXPECT_EQ(l, 1);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(EventSystem::isPointerOverUi(0));

  // While a finger is down, the mouse (the same finger, as the desktop reports it) clicks nothing.
  w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) {
    in.setTouches({{.fingerId = 0, .position = {200, 200}, .phase = TouchPhase::Began}});
    in.setMousePosition({200, 200});
    in.setMouseButton(0, true);
  });
  w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) {
    in.setTouches({{.fingerId = 0, .position = {200, 200}, .phase = TouchPhase::Ended}});
    in.setMouseButton(0, false);
  });
  // l rises from 1 to 2, not 3: touch and mouse press and release over the same button in the same
  // two frames, and they make one click between them.
  EXPECT_EQ(l, 2);
}

// Separates two questions: the events follow touch 0, while isPointerOverUi without an id asks
// about the mouse. The answer must match the mouse position set in the same frame, both when it
// jumps onto the button and when it leaves with the mouse button held.
TEST(EventSystem, TheMouseIsOverUiWhereItIsThisFrameWhileTouch0DrivesTheEvents) {
  UiWorld w;
  button(w, "palette", {200, 200}, {200, 200});
  w.mouse({{{800, 800}, false}});  // hovering over nothing
  EXPECT_FALSE(EventSystem::isPointerOverUi());
  // Moved onto the button and pressed within one frame: the desktop's mouse is touch 0 as well.
  w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) {
    in.setTouches({{.fingerId = 0, .position = {200, 200}, .phase = TouchPhase::Began}});
    in.setMousePosition({200, 200});
    in.setMouseButton(0, true);
  });
  EXPECT_TRUE(EventSystem::isPointerOverUi());
  w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) {
    in.setTouches({{.fingerId = 0, .position = {800, 800}, .phase = TouchPhase::Moved}});
    in.setMousePosition({800, 800});
  });
  EXPECT_FALSE(EventSystem::isPointerOverUi());
}

TEST(EventSystem, AMaskHidesWhatLiesOutsideItFromThePointer) {
  UiWorld w;
  auto* view = w.box("view", {500, 500}, {200, 200});
  // The view's own image is taken out of raycasting, so a hit at the view's centre has to come
  // from the child.
  view->gameObject()->addComponent<ui::Image>()->setRaycastTarget(false);
  view->gameObject()->addComponent<Mask>();
  // The child is 600 wide in a 200 wide view: it spans x 200 to 800, but the mask leaves 400 to
  // 600. At 700 it is clipped away, and the ray goes on to the button below.
  auto* inside = UiWorld::rect(view->gameObject(), "spill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
  inside->gameObject()->addComponent<ui::Image>();
  auto under = button(w, "under", {500, 500}, {1000, 1000});
  // The button is created after the view, so without this move it would be on top and take the hit
  // at (500, 500) as well.
  under.button->gameObject()->setSiblingIndex(0);  // drawn first, below the view
  int clicks = 0;
  under.button->onClick.addListener([&] { ++clicks; });
  EXPECT_EQ(w.events().raycast({500, 500})->gameObject(), inside->gameObject());
  EXPECT_EQ(w.events().raycast({700, 500})->gameObject(), under.button->gameObject());  // clipped part
  w.click({700, 500});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
