// InputField: a single-line text box. Selecting it (a press) starts editing and asks the OS for
// text input; typed text arrives through the EventSystem (committed text, and the IME's
// composition shown at the caret until committed). Backspace, Delete, Left, Right, Home, End
// edit; Return submits; Escape restores the text from before editing. Losing the selection ends
// the edit. characterLimit counts characters (code points), 0 for none.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class InputField : public Selectable, public UpdateSelectedHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSubmit;

  const std::string& text() const { return utf8_; }
  void setText(std::string_view utf8) { assign(utf8, true); }
  void setTextWithoutNotify(std::string_view utf8) { assign(utf8, false); }
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int limit);
  Text* textComponent() const { return text_.get(); }
  void setTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }
  void setCaretPosition(int pos);
  std::string composition() const;
  // Focus and blur through the event system's selection.
  void activate();
  void deactivate();

  // --- editing, as the keys and the text input drive it ---
  void insert(std::string_view utf8);
  void backspace();
  void deleteForward();
  void moveCaret(int delta);
  void submit();
  void cancel();

  void onSelect() override;
  void onDeselect() override;
  void onUpdateSelected() override;
  void onPointerDown(PointerEventData& e) override;
  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  friend void registerUiComponents();
  void assign(std::string_view utf8, bool notify);
  void edited();
  void endEdit();
  void refreshDisplay();
  void placeCaret();
  int caretFromScreen(glm::vec2 screen);

  std::u32string chars_;
  std::string utf8_;
  std::u32string original_;
  std::u32string composition_;
  int caret_ = 0;
  int limit_ = 0;
  bool focused_ = false;
  float blink_ = 0.0f;
  Handle<Text> text_;
  Handle<Graphic> placeholder_;
  Handle<Image> caretImage_;
};

}  // namespace engine::ui
