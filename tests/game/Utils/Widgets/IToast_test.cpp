// The toast strip: timed toasts hide at the right frame step, untimed ones wait for hide.
#include "game/Utils/IToast.h"

#include <gtest/gtest.h>

#include "tests/game/Utils/Widgets/WidgetFixture.h"

using game::Vornak::IToast;

namespace {

class IToastTest : public widget_test::WidgetTest {
 protected:
  // Returns whatever IToast::instance holds after the build, not a component looked up on the
  // built object. An earlier toast therefore has to be gone before this is called again in one
  // test.
  IToast* toast() {
    build("Prefabs/UI/Toast");
    return IToast::instance.get();
  }
};

TEST_F(IToastTest, ATimedToastIsVisibleForItsFramesAndHiddenAtTheNext) {
  for (int frames : {1, 3, 10}) {
    SCOPED_TRACE(frames);
    IToast* t = toast();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isShown());
    t->show("untranslated key", frames);
    EXPECT_EQ(t->toastText->text(), "untranslated key");  // the table falls back to the key
    // With frames = 3 the toast is still shown after steps 1, 2 and 3, and the extra step below,
    // the fourth, hides it.
    for (int i = 1; i <= frames; ++i) {
      step();
      EXPECT_TRUE(t->isShown()) << "after frame " << i;
      t->hide();  // ignored while counting down
    }
    step();
    EXPECT_FALSE(t->isShown());
    EXPECT_EQ(t->timeStack, 0);
    // Destroyed at once rather than at the frame end, because the next pass builds its own toast
    // without a step in between.
    engine::Runtime::current().destroyImmediate(t->gameObject());
  }
}

TEST_F(IToastTest, AnUntimedToastStaysUntilHidden) {
  IToast* t = toast();
  ASSERT_NE(t, nullptr);
  t->showWithoutILang("Saved!");
  step(5);
  EXPECT_TRUE(t->isShown());
  EXPECT_EQ(t->toastText->text(), "Saved!");
  t->hide();
  EXPECT_FALSE(t->isShown());
}

TEST_F(IToastTest, WithoutUpdateATimedToastStaysUntilAnUntimedShowAndHide) {
  IToast* t = toast();
  ASSERT_NE(t, nullptr);
  // With updating off nothing counts down, so five frames do not end a two-frame toast and hide()
  // is still refused.
  t->update_ = false;
  t->setEnabled(false);
  t->showWithoutILang("stuck", 2);
  step(5);
  EXPECT_TRUE(t->isShown());
  t->hide();
  EXPECT_TRUE(t->isShown());
  // An untimed show replaces the pending countdown, which is what lets hide() work again.
  t->showWithoutILang("free");
  t->hide();
  EXPECT_FALSE(t->isShown());
}

TEST_F(IToastTest, WithoutItsTextChildEveryShowIsIgnored) {
  auto* g = engine::GameObject::create("bare toast", ui.canvasObject);
  auto* t = g->addComponent<IToast>();
  t->show("x", 3);
  EXPECT_FALSE(t->isShown());
  EXPECT_EQ(t->showTime, 0);
}

}  // namespace
