/*
 * Builds canvases from inline JSON scene documents and checks where the rects land on screen and
 * what the widgets read. Each test registers the UI component types, sets the screen size, builds
 * the document and runs one frame before it looks at any rect. Expected positions are worked out
 * by hand from anchor, pivot and offset, with the screen's origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentTypes.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(UiDocument, RectsAndWidgetsReadFromASceneDocument) {
  registerUiComponents();
  // Created before the build, so that errors logged while the document is read are counted too,
  // not just those of the frame.
  testing_support::LogCapture log;
  Runtime rt;
  // Same size as the scaler's reference below, which makes one canvas unit one pixel and lets the
  // expectations use the document's numbers directly.
  UiSystem::of(rt).setScreenSize({1920, 1080});
  Json doc = Json::parse(R"({"name": "Pooler", "objects": [
    {"name": "Canvas", "layer": 5,
     "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "reference": [1920, 1080], "match": 1}],
     "children": [
       {"name": "wave", "rect": {"anchor": [1, 1], "pivot": [0.5, 0.5], "pos": [-220, -60], "size": [400, 80]},
        "components": [{"type": "Image", "color": [0, 0, 1, 1]}, {"type": "Button", "target": {"ref": "."}}],
        "children": [{"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                      "components": [{"type": "Text", "size": 36, "text": "<b>Wave</b> 3", "alignment": 4}]}]},
       {"name": "volume", "rect": {"anchor": [0, 0], "pos": [300, 100], "size": [400, 40]},
        "components": [{"type": "Slider", "min": 0, "max": 10, "value": 4, "fill": {"ref": "fill"}}],
        "children": [{"name": "fill", "rect": {}}]}]}]})");
  auto roots = DocumentBuilder::buildScene(doc, "inline.json");
  ASSERT_EQ(roots.size(), 1u);
  rt.runFrames(1, 1 / 60.f);
  EXPECT_EQ(log.count(LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].text);

  // The cast gives null if the object kept a plain transform, so this also checks that a "rect"
  // entry yields a RectTransform.
  auto* wave = dynamic_cast<RectTransform*>(roots[0]->find("wave")->transform());
  ASSERT_NE(wave, nullptr);
  // Local (0, 0) is the pivot. The anchor (1, 1) is the canvas corner (1920, 1080), and the offset
  // (-220, -60) leads to (1700, 1020).
  EXPECT_EQ(wave->localToScreen({0, 0}), glm::vec2(1700, 1020));
  auto* label = roots[0]->find("wave/label")->getComponent<Text>();
  EXPECT_EQ(label->fontSize(), 36);
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  // Anchors from (0, 0) to (1, 1) with a size of 0 add nothing to the parent's extent, so the
  // label is as large as the button.
  EXPECT_EQ(dynamic_cast<RectTransform*>(label->transform())->rect().size(), glm::vec2(400, 80));
  auto* button = roots[0]->find("wave")->getComponent<Button>();
  // The reference "." names the object that holds the button, and the graphic found there is its
  // Image.
  EXPECT_EQ(button->targetGraphic(), roots[0]->find("wave")->getComponent<ui::Image>());
  auto* slider = roots[0]->find("volume")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  ASSERT_NE(slider->fillRect(), nullptr);
  // The fill ends at the value's share of the range: (4 - 0) / (10 - 0) = 0.4.
  EXPECT_NEAR(slider->fillRect()->anchorMax().x, 0.4f, 1e-5f);
}

TEST(UiDocument, ARectWithoutPosSitsAtItsAnchorsUnderAnyParentPivot) {
  registerUiComponents();
  Runtime rt;
  UiSystem::of(rt).setScreenSize({800, 600});
  Json doc = Json::parse(R"({"name": "s", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}],
     "children": [
       {"name": "button", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [8, -4], "size": [90, 40]},
        "children": [{"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                     {"name": "corner", "rect": {"anchor": [1, 0], "size": [10, 10]}}]}]}]})");
  auto roots = DocumentBuilder::buildScene(doc, "inline.json");
  rt.runFrames(1, 1 / 60.f);
  auto* label = dynamic_cast<RectTransform*>(roots[0]->find("button/label")->transform());
  auto* corner = dynamic_cast<RectTransform*>(roots[0]->find("button/corner")->transform());
  ASSERT_TRUE(label && corner);
  EXPECT_EQ(label->anchoredPosition(), glm::vec2(0, 0));
  // The button's top left corner is at (0 + 8, 600 - 4). Its centre lies half of 90 to the right
  // and half of 40 down, at (53, 576), although the button's own pivot is that corner.
  EXPECT_EQ(label->localToScreen({0, 0}), glm::vec2(8 + 45, 600 - 4 - 20))
      << "the label's centre is the button's";
  // Anchor (1, 0) is the button's bottom right corner: the full 90 across and the full 40 down,
  // (98, 556).
  EXPECT_EQ(corner->localToScreen({0, 0}), glm::vec2(8 + 90, 600 - 4 - 40));
}

}  // namespace
