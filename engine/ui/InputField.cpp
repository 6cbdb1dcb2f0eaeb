/*
 * Edits one line of text held as code points in chars_, with utf8_ as its encoded copy for callers
 * and events. While the field is focused, onUpdateSelected feeds typed text and keys into the
 * editing methods; those that change the text end in edited, which re-encodes, redraws and
 * notifies. Focus follows the event system's selection: onSelect opens an edit and endEdit closes
 * it. refreshDisplay pushes the state to the text, placeholder and caret, so it must run after
 * chars_, caret_ or composition_ changes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// One line of plain text: control characters (newlines, tabs, escapes) never enter the field.
std::u32string sanitize(std::string_view utf8) {
  // Decoding first lets the filter, the limit and the caret all count code points rather than
  // bytes.
  std::u32string s = utf8::decode(utf8);
  std::erase_if(s,
                [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; });
  return s;
}

constexpr float kBlinkPeriod = 1.0f;

}  // namespace

void InputField::assign(std::string_view utf8, bool notify) {
  std::u32string s = sanitize(utf8);
  if (limit_ > 0 && static_cast<int>(s.size()) > limit_) s.resize(static_cast<size_t>(limit_));
  // Setting the same text again fires no event; the comparison comes after the limit, so with
  // limit 3 "abcd" equals a stored "abc".
  if (s == chars_) return;
  chars_ = std::move(s);
  utf8_ = utf8::encode(chars_);
  caret_ = std::min(caret_, static_cast<int>(chars_.size()));
  refreshDisplay();
  if (notify) onValueChanged.invoke(utf8_);
}

void InputField::setCharacterLimit(int limit) {
  limit_ = std::max(0, limit);
  // Lowering the limit cuts the existing text at once and reports it through onValueChanged.
  if (limit_ > 0 && static_cast<int>(chars_.size()) > limit_) {
    chars_.resize(static_cast<size_t>(limit_));
    caret_ = std::min(caret_, limit_);
    edited();
  }
}

void InputField::setTextComponent(Text* t) {
  text_ = t;
  if (t) t->setRichText(false);  // what the player types shows as typed
  refreshDisplay();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g;
  refreshDisplay();
}

void InputField::setCaretPosition(int pos) {
  caret_ = std::clamp(pos, 0, static_cast<int>(chars_.size()));
  blink_ = 0.0f;
  refreshDisplay();
}

std::string InputField::composition() const { return utf8::encode(composition_); }

void InputField::activate() {
  if (EventSystem* es = EventSystem::current()) es->setSelected(gameObject());
}

void InputField::deactivate() {
  if (EventSystem* es = EventSystem::current(); es && es->selected() == gameObject())
    es->setSelected(nullptr);
}

void InputField::edited() {
  utf8_ = utf8::encode(chars_);
  blink_ = 0.0f;
  refreshDisplay();
  onValueChanged.invoke(utf8_);
}

void InputField::insert(std::string_view utf8) {
  std::u32string s = sanitize(utf8);
  if (limit_ > 0) {
    // Only what fits goes in: with limit 10 and 8 characters present, typing 5 keeps the first 2.
    int room = limit_ - static_cast<int>(chars_.size());
    if (room <= 0) return;
    if (static_cast<int>(s.size()) > room) s.resize(static_cast<size_t>(room));
  }
  // Input that was all control characters changes nothing, so it must not reach edited and fire an
  // event.
  if (s.empty()) return;
  chars_.insert(static_cast<size_t>(caret_), s);
  caret_ += static_cast<int>(s.size());
  edited();
}

void InputField::backspace() {
  if (caret_ <= 0) return;
  chars_.erase(static_cast<size_t>(caret_ - 1), 1);
  --caret_;
  edited();
}

void InputField::deleteForward() {
  if (caret_ >= static_cast<int>(chars_.size())) return;
  chars_.erase(static_cast<size_t>(caret_), 1);
  edited();
}

void InputField::moveCaret(int delta) { setCaretPosition(caret_ + delta); }

void InputField::submit() {
  if (!focused_) return;
  // onSubmit fires while the field is still focused, before deactivate gives up the selection.
  onSubmit.invoke(utf8_);
  deactivate();
}

void InputField::cancel() {
  if (!focused_) return;
  // The text is restored before the selection goes, so onEndEdit reports the original text, not
  // the abandoned one.
  if (original_ != chars_) {
    chars_ = original_;
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    edited();
  }
  deactivate();
}

void InputField::onSelect() {
  Selectable::onSelect();
  // A repeated select during an edit must stop here, or original_ would be overwritten and Escape
  // would restore half-edited text. A field that is not interactable never starts an edit.
  if (!isInteractable() || focused_) return;
  focused_ = true;
  original_ = chars_;
  caret_ = static_cast<int>(chars_.size());
  blink_ = 0.0f;
  composition_.clear();
  if (EventSystem* es = EventSystem::current()) {
    auto* rt = dynamic_cast<RectTransform*>(gameObject()->transform());
    es->requestTextInput(true, rt ? rt->worldRect() : Rect{});
  }
  refreshDisplay();
}

void InputField::onDeselect() {
  Selectable::onDeselect();
  endEdit();
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before anything else so that a second call, from onDisable and then a deselect,
  // returns early and onEndEdit fires once per edit.
  focused_ = false;
  composition_.clear();
  if (EventSystem* es = EventSystem::current()) es->requestTextInput(false, {});
  refreshDisplay();
  onEndEdit.invoke(utf8_);
}

void InputField::onUpdateSelected() {
  if (!focused_) return;
  EventSystem* es = EventSystem::current();
  if (!es) return;
  // Typed text goes in before the keys are read, so a Return in the same frame submits it too.
  std::string typed = es->takeTextInput();
  if (!typed.empty()) insert(typed);
  std::u32string comp = sanitize(es->composition());
  if (comp != composition_) {
    composition_ = std::move(comp);
    refreshDisplay();
  }
  if (!composition_.empty()) return;  // the IME owns the keys while composing
  if (Input::getKeyDown("backspace")) backspace();
  if (Input::getKeyDown("delete")) deleteForward();
  if (Input::getKeyDown("left")) moveCaret(-1);
  if (Input::getKeyDown("right")) moveCaret(1);
  if (Input::getKeyDown("home")) setCaretPosition(0);
  if (Input::getKeyDown("end")) setCaretPosition(static_cast<int>(chars_.size()));
  if (Input::getKeyDown("return") || Input::getKeyDown("enter") || Input::getKeyDown("keypad enter"))
    submit();
  else if (Input::getKeyDown("escape"))
    cancel();
}

void InputField::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  // While composing, the shown text holds extra characters that chars_ lacks, so a position taken
  // from the layout would not match caret_.
  if (focused_ && composition_.empty()) setCaretPosition(caretFromScreen(e.position));
}

int InputField::caretFromScreen(glm::vec2 screen) {
  Text* t = text_.get();
  RectTransform* rt = t ? t->rectTransform() : nullptr;
  if (!rt) return caret_;
  const TextLayoutResult& layout = t->layout();
  if (layout.caretX.empty()) return 0;
  Rect r = rt->rect();
  // Moves the point to the layout's space: origin at the rect's top-left, y up, in layout pixels.
  // placeCaret divides by the same scale to go back.
  glm::vec2 p = (rt->screenToLocal(screen) - glm::vec2(r.x, r.y + r.height)) * t->pixelScale();
  int best = 0;
  float bestScore = 1e30f;
  for (size_t i = 0; i < layout.caretX.size() && i <= chars_.size(); ++i) {
    const TextLine& line = layout.lines[static_cast<size_t>(layout.caretX[i].y)];
    float dy = std::abs(p.y - (line.top - layout.lineHeight * 0.5f));
    // The factor 1000 makes the nearest line win before the nearest x: 2 off vertically and 50
    // sideways scores 2050, while 20 off and 0 sideways scores 20000.
    float score = dy * 1000.0f + std::abs(p.x - layout.caretX[i].x);
    if (score < bestScore) bestScore = score, best = static_cast<int>(i);
  }
  return best;
}

void InputField::refreshDisplay() {
  bool empty = chars_.empty() && composition_.empty();
  if (Graphic* ph = placeholder_.get()) ph->setEnabled(empty);
  if (Text* t = text_.get()) {
    std::u32string shown = chars_;
    // The composition goes into the shown copy only, so dropping it leaves chars_ untouched.
    // placeCaret adds its length to draw the caret after it: caret_ 2 with 3 composing characters
    // gives index 5.
    if (focused_) shown.insert(static_cast<size_t>(caret_), composition_);
    t->setText(utf8::encode(shown));
  }
  placeCaret();
}

// The caret is a thin image on the text, made on first focus.
void InputField::placeCaret() {
  Text* t = text_.get();
  Image* caret = caretImage_.get();
  if (!t) return;
  if (!caret) {
    if (!focused_) return;
    GameObject* go = GameObject::create("Caret", t->gameObject());
    ensureRectTransform(go);
    caret = go->addComponent<Image>();
    // The caret lies over the text and must not catch presses meant for the field.
    caret->setRaycastTarget(false);
    caretImage_ = caret;
  }
  auto* rt = caret->rectTransform();
  const TextLayoutResult& layout = t->layout();
  size_t at = std::min(static_cast<size_t>(caret_) + composition_.size(), layout.caretX.size() - 1);
  float scale = t->pixelScale();
  const TextLine& line = layout.lines[static_cast<size_t>(layout.caretX[at].y)];
  // Anchoring to the text's top-left corner matches the origin of the layout's coordinates, so
  // they only need dividing by the scale.
  rt->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt->setPivot({0.0f, 1.0f});
  // Two layout pixels wide but at least one local unit: 2 at scale 1, 1 at scale 2, still 1 at
  // scale 4.
  rt->setSizeDelta({std::max(1.0f, 2.0f / scale), layout.lineHeight / scale});
  rt->setAnchoredPosition(glm::vec2(layout.caretX[at].x, line.top) / scale);
  caret->setColor(t->color());
  // Shown for the first half of each period: blink_ 0.4 is on, 0.6 off, 1.2 on again. Edits and
  // caret moves set blink_ to 0, so the caret shows at once after them.
  bool visible = focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod * 0.5f;
  caret->setEnabled(visible);
}

void InputField::awake() {
  Selectable::awake();
  if (Text* t = text_.get()) t->setRichText(false);
  refreshDisplay();
}

void InputField::update() {
  Selectable::update();
  if (!focused_) return;
  bool wasOn = std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod * 0.5f;
  blink_ += Time::unscaledDeltaTime();
  bool on = std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod * 0.5f;
  // The caret is placed again only when its visibility flips, not on each frame.
  if (on != wasOn) placeCaret();
}

void InputField::onDisable() {
  endEdit();  // a disabled component no longer hears the deselect
  deactivate();
  Selectable::onDisable();
}

}  // namespace engine::ui
