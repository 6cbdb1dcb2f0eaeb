/*
 * Drives buttons, toggles, sliders and dropdowns with a scripted mouse and checks their state,
 * their graphics and the events they send. Each mouse step runs one whole frame, so widgets react
 * through the normal event path, and a click is three frames: hover, press, release. Setters are
 * mixed in between and are mostly checked without running another frame. Every test has its own
 * UiWorld, but steps within a test build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

TEST(Button, ColourTintFollowsHoverPressAndDisabled) {
  UiWorld w;
  auto* r = w.box("b", {100, 100}, {100, 100});
  auto* img = r->gameObject()->addComponent<ui::Image>();
  auto* b = r->gameObject()->addComponent<Button>();
  ColorBlock colors;
  // Without a fade the tint reaches its target at once, so each state can be compared exactly
  // after a single frame.
  colors.fadeDuration = 0.0f;
  colors.highlighted = {0.9f, 0.9f, 0.9f, 1};
  colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  b->setColors(colors);
  EXPECT_EQ(img->tint(), colors.normal);
  w.mouse({{{100, 100}, false}});
  EXPECT_EQ(img->tint(), colors.highlighted);
  w.mouse({{{100, 100}, true}});
  EXPECT_EQ(img->tint(), colors.pressed);
  EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
  // Leaves and releases first, so that the disabled state is entered from rest and not from a
  // press.
  w.mouse({{{500, 500}, false}});
  b->setInteractable(false);
  EXPECT_EQ(img->tint(), colors.disabled);
  // The drawn colour combines the image's own colour with the tint. The image's alpha was left at
  // its default, so the disabled tint's alpha comes through unchanged.
  EXPECT_NEAR(img->drawColor().a, colors.disabled.a, 1e-6f);
}

TEST(Button, FadesAndSwapsSprites) {
  UiWorld w;
  auto* r = w.box("b", {100, 100}, {100, 100});
  auto* img = r->gameObject()->addComponent<ui::Image>();
  auto* b = r->gameObject()->addComponent<Button>();
  ColorBlock colors;
  colors.fadeDuration = 0.1f;
  colors.highlighted = {0, 0, 0, 1};
  b->setColors(colors);
  // One frame of 0.05 s is half of the 0.1 s fade from the normal tint to black. The wide bounds
  // only ask for something between the two ends.
  w.mouse({{{100, 100}, false}}, 0.05f);
  EXPECT_GT(img->tint().r, 0.1f);  // halfway through the fade
  EXPECT_LT(img->tint().r, 0.9f);
  // Two more frames bring the total to 0.15 s, past the end of the fade, so the tint must have
  // stopped exactly at its target.
  w.mouse({{{100, 100}, false}, {{100, 100}, false}}, 0.05f);
  EXPECT_FLOAT_EQ(img->tint().r, 0.0f);

  // Empty sprites will do, because the checks compare the pointers and not what the sprites hold.
  auto normal = std::make_shared<const Sprite>(), pressed = std::make_shared<const Sprite>();
  img->setSprite(normal);
  b->setTransition(Selectable::Transition::SpriteSwap);
  SpriteState states;
  states.pressed = pressed;
  b->setSpriteState(states);
  w.mouse({{{100, 100}, true}});
  EXPECT_EQ(img->activeSprite(), pressed);
  // The pointer is still over the button, but no highlighted sprite was set in states, so the
  // image goes back to its own.
  w.mouse({{{100, 100}, false}});
  EXPECT_EQ(img->activeSprite(), normal);
}

TEST(Toggle, ClickFlipsItAndShowsTheCheckMark) {
  UiWorld w;
  auto* r = w.box("t", {100, 100}, {50, 50});
  r->gameObject()->addComponent<ui::Image>();
  auto* mark = UiWorld::rect(r->gameObject(), "mark", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
  auto* check = mark->gameObject()->addComponent<ui::Image>();
  auto* t = r->gameObject()->addComponent<Toggle>();
  t->setGraphic(check);
  std::vector<bool> seen;
  t->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
  w.click({100, 100});
  // A new toggle starts on, so the first click turns it off.
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(check->enabled());
  w.click({100, 100});
  EXPECT_TRUE(t->isOn());
  t->setIsOnWithoutNotify(false);
  // Two entries for two clicks: the silent change just above must not add a third.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  t->setInteractable(false);
  w.click({100, 100});
  // Already off before this click, so a disabled toggle that still reacted would show up as on.
  EXPECT_FALSE(t->isOn());
}

TEST(Slider, PressAndDragSetTheValueAlongTheTrack) {
  UiWorld w;
  auto* r = w.box("slider", {600, 500}, {400, 40});  // track from x 400 to 800
  r->gameObject()->addComponent<ui::Image>();
  auto* fillArea = UiWorld::rect(r->gameObject(), "fill area", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  // The area covers the whole track, which makes the fill's anchors plain fractions of the track's
  // length.
  fillArea->stretchToParent();
  auto* fill = UiWorld::rect(fillArea->gameObject(), "fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto* s = r->gameObject()->addComponent<Slider>();
  s->setFillRect(fill);
  s->setRange(0, 10);
  std::vector<float> seen;
  s->onValueChanged.addListener([&](float v) { seen.push_back(v); });

  w.click({500, 500});
  // 100 of the track's 400 pixels from its left end is 0.25, and 0.25 of the range 0 to 10 is 2.5.
  EXPECT_NEAR(s->value(), 2.5f, 1e-3f);
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
  w.dragMouse({500, 500}, {900, 500}, 4);  // past the end: clamped
  EXPECT_FLOAT_EQ(s->value(), 10.0f);
  s->setWholeNumbers(true);
  s->setNormalizedValue(0.33f);
  // 0.33 of the range is 3.3, which whole numbers round to 3.
  EXPECT_FLOAT_EQ(s->value(), 3.0f);
  s->setDirection(Slider::Direction::RightToLeft);
  // Now measured from the right end: (800 - 500) / 400 = 0.75, so the same click that gave 2.5
  // gives 7.5 before rounding.
  w.click({500, 500});
  EXPECT_FLOAT_EQ(s->value(), 8.0f);  // 7.5 rounded
  // The fill grows from the right, so its left edge moves: 1 - 8 / 10 = 0.2. It follows the
  // rounded value, not the pointer.
  EXPECT_NEAR(fill->anchorMin().x, 0.2f, 1e-4f);
  // A NaN fails every ordered comparison, so a simple clamp could let it through; here the value
  // must end at 0, the low end of the range.
  s->setValue(std::nanf(""));
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  EXPECT_FALSE(seen.empty());
}

TEST(Dropdown, OpensAListAndPickingAnItemSetsTheValue) {
  UiWorld w;
  auto* r = w.box("dropdown", {500, 800}, {300, 50});
  r->gameObject()->addComponent<ui::Image>();
  auto* label = UiWorld::rect(r->gameObject(), "Label", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  label->stretchToParent();
  auto* caption = label->gameObject()->addComponent<Text>();
  // The caption covers the whole dropdown; this keeps it out of the pointer's hit tests, so clicks
  // reach the image behind it.
  caption->setRaycastTarget(false);
  auto* d = r->gameObject()->addComponent<Dropdown>();
  d->setCaptionText(caption);
  d->addOptions({"Easy", "Normal", "困难"});
  EXPECT_EQ(caption->text(), "Easy");
  // No option has index -1, so a callback that never ran cannot pass for a choice.
  int changed = -1;
  d->onValueChanged.addListener([&](int v) { changed = v; });

  w.click({500, 800});
  ASSERT_TRUE(d->isExpanded());
  ASSERT_EQ(d->list()->find("Content")->childCount(), 3);
  // Items hang below the dropdown, 50 units each: the third one's centre is 125 below its bottom.
  w.click({500, 775 - 125});
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(caption->text(), "困难");

  w.click({500, 800});
  ASSERT_TRUE(d->isExpanded());
  w.click({1500, 200});  // beside the list: closes, value kept
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 2);
  // The list's objects are looked for only after one more frame, which leaves time for destruction
  // that waits for a frame's end.
  w.rt.runFrames(1, 1 / 60.f);
  EXPECT_EQ(w.canvasObject->find("Dropdown List"), nullptr);
  EXPECT_EQ(w.canvasObject->find("Blocker"), nullptr);

  // Index 99 is beyond the three options, and the value must stay on the last valid one, 2.
  d->setValue(99);
  EXPECT_EQ(d->value(), 2);
  d->clearOptions();
  EXPECT_EQ(caption->text(), "");
}

}  // namespace
