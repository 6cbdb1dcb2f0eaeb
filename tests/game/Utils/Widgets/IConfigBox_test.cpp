// The yes/no box: one action per answer, and a question asked from inside an answer stays up.
#include "game/Utils/IConfigBox.h"

#include <gtest/gtest.h>

#include "game/Utils/Lang/ILang.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"

using game::Vornak::IConfigBox;

namespace {

class IConfigBoxTest : public widget_test::WidgetTest {
 protected:
  // Builds the prefab and returns the instance the box published, which the tests check for null
  // before use.
  IConfigBox* box() {
    build("Prefabs/UI/ConfigBox");
    return IConfigBox::instance.get();
  }
};

TEST_F(IConfigBoxTest, EachAnswerRunsItsActionAndHides) {
  IConfigBox* b = box();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->isShown());
  int yes = 0, no = 0;
  step();
  b->show(
      "Delete the ship?", [&] { ++yes; }, [&] { ++no; });
  EXPECT_EQ(b->nameText->text(), "Delete the ship?");
  step();
  ui.click(centre(b->yesButton->gameObject()));
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(b->isShown());
  // The stored action is dropped once the question is answered, so it cannot run a second time.
  EXPECT_FALSE(b->yesCall);

  b->show(
      "Reset?", [&] { ++yes; }, [&] { ++no; });
  step();
  ui.click(centre(b->noButton->gameObject()));
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(b->isShown());
}

TEST_F(IConfigBoxTest, TheLabelsAreTranslated) {
  game::GameSetting::lang = 0;
  IConfigBox* b = box();
  ASSERT_NE(b, nullptr);
  step();
  // Relies on the prefab keeping the label as the button's first child.
  auto* label = b->yesButton->gameObject()->child(0)->getComponent<engine::ui::Text>();
  EXPECT_EQ(label->text(), game::ILang::get("Yes"));
}

TEST_F(IConfigBoxTest, AQuestionAskedFromAnAnswerIsShownNotClosed) {
  IConfigBox* b = box();
  ASSERT_NE(b, nullptr);
  int confirmedTwice = 0;
  // The first answer's action calls show on the box that is still handling the click. The box
  // therefore has to hide and give up its old actions before it runs one; doing so afterwards
  // would close the second question and lose its action.
  b->show("Cover the save?", [&] { b->show("Really?", [&] { ++confirmedTwice; }, {}); }, {});
  b->onYesButtonClick();
  EXPECT_TRUE(b->isShown());
  EXPECT_EQ(b->nameText->text(), "Really?");
  ASSERT_TRUE(b->yesCall);
  b->onYesButtonClick();
  EXPECT_EQ(confirmedTwice, 1);
  EXPECT_FALSE(b->isShown());
}

TEST_F(IConfigBoxTest, MissingActionsAreSkippedAndTheBoxStillCloses) {
  IConfigBox* b = box();
  ASSERT_NE(b, nullptr);
  // With both actions empty, the handler has to check for one before calling it and hide the box
  // either way.
  b->show("?", {}, {});
  b->onNoButtonClick();
  EXPECT_FALSE(b->isShown());
}

}  // namespace
