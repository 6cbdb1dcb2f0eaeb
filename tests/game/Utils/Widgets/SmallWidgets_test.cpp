// Buttons and small widgets: their state, texts and number formats; and the UI helpers of IUtils.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Utils/IFps.h"
#include "game/Utils/IMultValueButton.h"
#include "game/Utils/IProgressbar.h"
#include "game/Utils/ISettingButton.h"
#include "game/Utils/ISwitchImageTextButton.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"

using namespace game::Vornak;

namespace {

class SmallWidgetTest : public widget_test::WidgetTest {
 protected:
  // Gives the parent a text child of 100 by 20. The widgets here are put together in code instead
  // of from a template, so they need a label of their own.
  engine::ui::Text* label(engine::GameObject* parent) {
    auto* rt = ui_test::UiWorld::rect(parent, "label", {0, 0}, {0, 0}, {0, 0}, {100, 20});
    return rt->gameObject()->addComponent<engine::ui::Text>();
  }
};

TEST_F(SmallWidgetTest, MultValueButtonWrapsAndShowsTheTranslationOfTheKey) {
  auto* g = engine::GameObject::create("mult", ui.canvasObject);
  auto* b = g->addComponent<IMultValueButton>();
  b->buttonText = label(g);
  b->init(3);
  for (const char* k : {"Yes", "No", "unknown key"}) b->addValue(k);
  game::ILang::loadLangData();
  // Index 2 is the last of three, so the next move wraps to 0. The two moves further down then go
  // to 1 and back to 2.
  b->selectValue(2);
  b->moveToNextValue();
  EXPECT_EQ(b->getSelectIndex(), 0);
  // getValue() gives the key itself; only the label carries the translation. A key that is not in
  // the table is shown as it is.
  EXPECT_EQ(b->getValue(), "Yes");
  EXPECT_EQ(b->buttonText->text(), game::ILang::get("Yes"));
  b->moveToNextValue();
  b->moveToNextValue();
  EXPECT_EQ(b->buttonText->text(), "unknown key");
}

TEST_F(SmallWidgetTest, ProgressbarWidthAndLabel) {
  auto* g = engine::GameObject::create("progress", ui.canvasObject);
  auto* barRect = ui_test::UiWorld::rect(g, "bar", {0, 0}, {0, 0}, {0, 0}, {200, 10});
  auto* p = g->addComponent<IProgressbar>();
  p->bar = barRect;
  p->text = label(g);
  p->awake();  // fields set after creation here; the bar's width is taken again
  struct Case {
    float value, max;  // max < 0: setValue01
    const char* text;
    float width;
  };
  // Label and width are worked out separately. 7.6 of 10 is labelled with the rounded 8 but fills
  // 0.76 * 200 = 152, and 12 of 10 keeps its label while the width stops at 200. The percent label
  // cuts instead of rounding: 0.999 reads 99% at a width of 199.8. A maximum of 0 gives an empty
  // bar, as does NaN, and the infinities land on the two ends.
  const Case cases[] = {
      {7.6f, 10, "8/10", 152},     {12, 10, "12/10", 200},      {3, 0, "3/0", 0},       {0, 0, "0/0", 0},
      {-0.2f, -1, "0%", 0},        {0.999f, -1, "99%", 199.8f}, {0.5f, -1, "50%", 100}, {NAN, -1, "0%", 0},
      {INFINITY, -1, "100%", 200}, {-INFINITY, -1, "0%", 0},
  };
  for (const Case& c : cases) {
    if (c.max < 0)
      p->setValue01(c.value);
    else
      p->setValue(c.value, c.max);
    EXPECT_EQ(p->text->text(), c.text);
    EXPECT_NEAR(barRect->width(), c.width, 1e-3) << c.text;
    // 0 / 0 and a NaN input are both in the table, and neither may remain in the stored fraction.
    EXPECT_FALSE(std::isnan(p->percent));
  }
}

TEST_F(SmallWidgetTest, SettingButtonTranslatesOnInit) {
  game::ILang::loadLangData();
  auto* g = engine::GameObject::create("setting", ui.canvasObject);
  auto* b = g->addComponent<ISettingButton>();
  b->buttonText = label(g);
  b->valueTure = "Yes";
  b->valueFalse = "no such key";
  b->init();
  b->init();  // again: the translations are looked up once more, the unknown key stays
  // False picks valueFalse. Its key has no translation, so the label must be that same text even
  // after two lookups.
  b->setValue(false);
  EXPECT_EQ(b->buttonText->text(), "no such key");
  EXPECT_TRUE(b->buttonText->text() == b->valueFalse);
}

TEST_F(SmallWidgetTest, SwitchButtonsFollowTheGlobalModeButNewOnesTheSetting) {
  game::ILang::loadLangData();  // reads the settings; the flag is set after it
  // The setting is a static that the fixture does not restore, so the last line of the test does.
  // A failed ASSERT would leave the test before that line; the checks here are all EXPECTs.
  const bool saved = game::GameSetting::isAssemblerShowText;
  game::GameSetting::isAssemblerShowText = true;
  // Builds a button with its image and label in place before the component is added, and sets its
  // text and sprite before the first step.
  auto make = [&] {
    auto* g = engine::GameObject::create("switch", ui.canvasObject);
    g->addComponent<engine::ui::Image>();
    label(g);
    auto* b = g->addComponent<ISwitchImageTextButton>();
    b->showString = "Yes";
    b->imageSprite = engine::ui::Image::loadSprite("UI/knob");
    return b;
  };
  auto* a = make();
  auto* b = make();
  step();
  EXPECT_EQ(ISwitchImageTextButton::buttonsList.size(), 2u);
  ISwitchImageTextButton::setGlobalShow(false);
  // In image mode the label is set to a single space, not to an empty string.
  EXPECT_EQ(a->text->text(), " ");
  EXPECT_EQ(b->image->sprite(), b->imageSprite);
  auto* c = make();
  step();
  // setGlobalShow changed the buttons that existed then. This one was made later and takes its
  // mode from the setting, which is still true.
  EXPECT_TRUE(c->isShowText);
  engine::Runtime::current().destroy(a->gameObject());
  step();
  // Three buttons minus the destroyed one: a button leaves the shared list when it is destroyed,
  // so the list must be empty once all are gone.
  EXPECT_EQ(ISwitchImageTextButton::buttonsList.size(), 2u);
  engine::Runtime::current().destroy(b->gameObject());
  engine::Runtime::current().destroy(c->gameObject());
  step();
  EXPECT_TRUE(ISwitchImageTextButton::buttonsList.empty());
  game::GameSetting::isAssemblerShowText = saved;
}

TEST_F(SmallWidgetTest, FpsLabelIsRenewedTwiceASecond) {
  auto* g = engine::GameObject::create("fps", ui.canvasObject);
  auto* t = g->addComponent<engine::ui::Text>();
  auto* fps = g->addComponent<IFps>();
  int renewals = 0;
  for (int i = 0; i < 62; ++i) {  // a window closes once more than 0.5 s has passed: 31 frames
    step();
    // A frame count of 0 after a step means that this frame closed a window and started a new one.
    // 62 frames hold two windows of 31.
    if (fps->m_FrameCount == 0) ++renewals;
  }
  EXPECT_EQ(renewals, 2);
  const std::string last = t->text();
  // Has to hold before the next line, which skips these four characters and reads the rest as a
  // number.
  ASSERT_EQ(last.rfind("FPS:", 0), 0u);
  EXPECT_NEAR(std::stof(last.substr(4)), 60.0f, 0.5f);
}

TEST_F(SmallWidgetTest, ResetImageSizePicksTheSideByShape) {
  struct Case {
    int w, h;
    glm::vec2 size;
  };
  // The box is 200 by 100. At 300x200 the height is set to 100 and the width follows as 150; one
  // pixel wider, the width is set to 200 and the height follows as 200 * 200 / 301, about 132.9. A
  // tall 100x200 picture goes by height and becomes 50 wide.
  for (Case c :
       {Case{300, 200, {150, 100}}, Case{301, 200, {200, 200.0f * 200 / 301}}, Case{100, 200, {50, 100}}}) {
    auto* g = engine::GameObject::create("picture", ui.canvasObject);
    auto* image = g->addComponent<engine::ui::Image>();
    image->setSprite(engine::Sprite::whole(std::make_shared<engine::Texture2D>(c.w, c.h)));
    game::IUtils::resetImageSize(image, {200, 100});
    EXPECT_NEAR(image->rectTransform()->width(), c.size.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(image->rectTransform()->height(), c.size.y, 1e-3) << c.w << "x" << c.h;
  }
}

TEST_F(SmallWidgetTest, PointerHelpersSeeTheUi) {
  auto* box = ui.box("tagged", {300, 300}, {100, 100});
  box->gameObject()->addComponent<engine::ui::Image>();
  box->gameObject()->setTag("Finish");
  ui.mouse({{{300, 300}, false}});
  EXPECT_TRUE(game::IUtils::isPointGUI());
  EXPECT_TRUE(game::IUtils::comparePointUIObjectTag("Finish"));
  EXPECT_FALSE(game::IUtils::comparePointUIObjectTag("Player"));
  // Well away from the box, so neither helper may report it any longer, not even for the tag that
  // matched before.
  ui.mouse({{{900, 900}, false}});
  EXPECT_FALSE(game::IUtils::isPointGUI());
  EXPECT_FALSE(game::IUtils::comparePointUIObjectTag("Finish"));
}

}  // namespace
