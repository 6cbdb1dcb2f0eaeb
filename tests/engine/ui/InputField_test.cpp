/*
 * Runs an input field through focusing, typing, key editing, composition and the ways an edit can
 * end. The fixture builds the field with its text and placeholder children and records changes,
 * ends, submits and text-input notices in vectors. Typed text and keys take effect during a frame,
 * so the helpers queue the input and run frames, and the expectations are read afterwards.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

struct Field {
  // Declared before the world: the teardown ends the edit, which still reports here.
  std::vector<std::string> changes, ends, submits;
  std::vector<std::pair<bool, Rect>> textInput;
  UiWorld w;
  InputField* field;
  Text* text;
  Text* placeholder;

  Field() {
    auto* r = w.box("name", {500, 500}, {400, 60});
    r->gameObject()->addComponent<ui::Image>();
    auto* t = UiWorld::rect(r->gameObject(), "Text", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    t->stretchToParent();
    text = t->gameObject()->addComponent<Text>();
    text->setFontSize(24);
    // With both texts out of raycasting, a click lands on the field's own image.
    text->setRaycastTarget(false);
    auto* p = UiWorld::rect(r->gameObject(), "Placeholder", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    p->stretchToParent();
    placeholder = p->gameObject()->addComponent<Text>();
    placeholder->setText("Enter a name");
    placeholder->setRaycastTarget(false);
    field = r->gameObject()->addComponent<InputField>();
    field->setTextComponent(text);
    field->setPlaceholder(placeholder);
    field->onValueChanged.addListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.addListener([this](const std::string& s) { ends.push_back(s); });
    field->onSubmit.addListener([this](const std::string& s) { submits.push_back(s); });
    // The hook hears when text input is switched on or off and for which area, and the recorded
    // pairs let a test check both.
    w.events().setTextInputHook([this](bool on, Rect area) { textInput.push_back({on, area}); });
  }
  // The first call queues the text; the frame that follows hands it to the focused field, or drops
  // it when no field has focus.
  void type(const std::string& s) {
    w.events().addTextInput(s);
    w.rt.runFrames(1, 1 / 60.f);
  }
  // Press and release get a frame each, so the next call can press the same key again.
  void key(const char* name) {
    w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) { in.setKey(name, true); });
    w.rt.runFrames(1, 1 / 60.f, [&](int, Input& in) { in.setKey(name, false); });
  }
};

TEST(InputField, AClickFocusesItAndTypedTextGoesInAtTheCaret) {
  Field f;
  f.type("ignored");  // nothing focused yet
  EXPECT_EQ(f.field->text(), "");
  f.w.click({500, 500});
  ASSERT_TRUE(f.field->isFocused());
  ASSERT_EQ(f.textInput.size(), 1u);
  EXPECT_TRUE(f.textInput[0].first);
  EXPECT_NEAR(f.textInput[0].second.width, 400, 1e-3);
  f.type("Nautilus");
  EXPECT_EQ(f.field->text(), "Nautilus");
  EXPECT_EQ(f.text->text(), "Nautilus");
  EXPECT_FALSE(f.placeholder->enabled());
  f.key("home");
  f.type("The ");
  EXPECT_EQ(f.field->text(), "The Nautilus");
  // End puts the caret at 12, backspace drops the s, left moves to 10, and delete takes the u
  // after the caret, which leaves 10 characters.
  f.key("end");
  f.key("backspace");
  f.key("left");
  f.key("delete");
  EXPECT_EQ(f.field->text(), "The Nautil");
  EXPECT_EQ(f.field->caretPosition(), 10);
  EXPECT_EQ(f.changes.back(), "The Nautil");
  ASSERT_NE(f.w.canvasObject->find("name/Text/Caret"), nullptr);
}

TEST(InputField, CharacterLimitCountsCharactersAndControlCharactersNeverEnter) {
  Field f;
  f.field->setCharacterLimit(4);
  f.field->activate();
  // The newline and tab are dropped and don't use up the limit, so b is the fourth character and
  // the rest is cut. In UTF-8 the result takes 8 bytes, so a limit in bytes would give a different
  // text.
  f.type("深海a\n\tb<b>");
  EXPECT_EQ(f.field->text(), "深海ab");
  f.type("c");
  EXPECT_EQ(f.field->text(), "深海ab");
  f.field->setText("abcdefgh");
  EXPECT_EQ(f.field->text(), "abcd");
  // The literal is split because b is a hex digit and would be read as part of the escape before
  // it. The invalid byte is dropped, leaving two characters.
  f.field->setText(
      "a\xff"
      "b");
  EXPECT_EQ(f.field->text(), "ab");
  EXPECT_FALSE(f.text->richText());  // what is typed shows as typed
}

TEST(InputField, CompositionShowsAtTheCaretUntilCommitted) {
  Field f;
  f.field->activate();
  f.type("ab");
  f.key("left");
  // The caret sits between a and b, so the composition appears there in the shown text while the
  // field's value stays at ab.
  f.w.events().setComposition("shen", 4);
  f.w.rt.runFrames(1, 1 / 60.f);
  EXPECT_EQ(f.text->text(), "ashenb");
  EXPECT_EQ(f.field->text(), "ab");  // not committed
  f.key("backspace");                // the IME's, not ours
  EXPECT_EQ(f.field->text(), "ab");
  f.w.events().setComposition("", 0);
  // The committed text arrives as ordinary typed text and goes in at the same caret, between a and
  // b.
  f.type("深");
  EXPECT_EQ(f.field->text(), "a深b");
  EXPECT_EQ(f.text->text(), "a深b");
}

TEST(InputField, ReturnSubmitsEscapeRevertsAndClickingElsewhereEndsTheEdit) {
  Field f;
  f.w.click({500, 500});
  f.type("first");
  f.key("return");
  EXPECT_FALSE(f.field->isFocused());
  EXPECT_EQ(f.submits, (std::vector<std::string>{"first"}));
  EXPECT_EQ(f.ends, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(f.textInput.back().first);

  f.w.click({500, 500});
  // This makes the text "first draft"; escape puts back what the edit began with and still reports
  // an end, the second one.
  f.type(" draft");
  f.key("escape");
  EXPECT_EQ(f.field->text(), "first");
  EXPECT_EQ(f.ends.size(), 2u);

  f.w.click({500, 500});
  f.type("!");
  // Losing focus this way keeps the typed text and reports an end but no submit, so submits stays
  // at 1.
  f.w.click({1500, 100});  // empty space
  EXPECT_FALSE(f.field->isFocused());
  EXPECT_EQ(f.ends.back(), "first!");
  EXPECT_EQ(f.submits.size(), 1u);

  f.field->setInteractable(false);
  f.w.click({500, 500});
  EXPECT_FALSE(f.field->isFocused());
}

TEST(InputField, ClickingInTheTextMovesTheCaret) {
  Field f;
  f.field->setText("abcdefgh");
  // The click is in the middle of the 400 wide field, past the last of the eight letters at size
  // 24, so the caret goes to the end.
  f.w.click({500, 500});
  EXPECT_EQ(f.field->caretPosition(), 8);
  f.w.click({302, 500});  // the field's left edge
  EXPECT_EQ(f.field->caretPosition(), 0);
}

}  // namespace
