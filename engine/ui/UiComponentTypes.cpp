/*
 * Registers, for each UI component type, a function that fills a component from a scene's named
 * fields. Plain values mostly go through the component's setters, so their clamping and redrawing
 * apply, while references to other objects are bound straight to private handles. Within one
 * reader the order of fields matters wherever a later value depends on an earlier one.
 */
#include "engine/ui/UiComponentTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

// Reads `key` and hands it to a setter when present.
template <class T, class Fn>
void field(FieldReader& r, std::string_view key, Fn&& set) {
  // An absent key never reaches the setter, so the component keeps its own default.
  T v{};
  if (r.read(key, v)) set(v);
}

void readGraphic(Graphic& g, FieldReader& r) {
  field<glm::vec4>(r, "color", [&](glm::vec4 c) { g.setColor(c); });
  field<bool>(r, "raycastTarget", [&](bool b) { g.setRaycastTarget(b); });
}

}  // namespace

// The widgets name this function as a friend, which is what lets the readers below reach handles
// such as target_ and fill_. It has to run before a scene that uses these names is read.
void registerUiComponents() {
  // Being static, it can be used in the readers below without a capture.
  static constexpr auto readSelectable = [](Selectable& s, FieldReader& r) {
    field<bool>(r, "interactable", [&](bool b) { s.setInteractable(b); });
    field<Selectable::Transition>(r, "transition", [&](Selectable::Transition t) { s.setTransition(t); });
    // Bound without setTargetGraphic(). If it is still empty in awake(), Selectable uses the
    // Graphic on its own object.
    r.ref("target", s.target_);
  };
  TransformReaders::add("rect", [](GameObject& g, FieldReader& r) {
    RectTransform* rt = ensureRectTransform(&g);
    glm::vec2 v;
    // "anchor" collapses both corners to one point. The corners are read back afterwards, so
    // "anchorMin" or "anchorMax" alone replaces just its own corner.
    if (r.read("anchor", v)) rt->setAnchors(v, v);
    glm::vec2 lo = rt->anchorMin(), hi = rt->anchorMax();
    // The single | is deliberate: || would skip reading "anchorMax" whenever "anchorMin" is
    // present.
    if (r.read("anchorMin", lo) | r.read("anchorMax", hi)) rt->setAnchors(lo, hi);
    field<glm::vec2>(r, "pivot", [&](glm::vec2 p) { rt->setPivot(p); });
    field<glm::vec2>(r, "size", [&](glm::vec2 s) { rt->setSizeDelta(s); });
    // A rect without "pos" sits at its anchors (anchored position 0), not wherever the plain
    // transform it replaced happened to be.
    glm::vec2 pos(0.0f);
    r.read("pos", pos);
    rt->setAnchoredPosition(pos);
  });

  ComponentTypes::add<Canvas>("Canvas", [](Canvas& c, FieldReader& r) {
    field<int>(r, "sortingOrder", [&](int o) { c.setSortingOrder(o); });
  });
  ComponentTypes::add<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, FieldReader& r) {
    field<glm::vec2>(r, "reference", [&](glm::vec2 v) { s.setReferenceResolution(v); });
    field<float>(r, "match", [&](float m) { s.setMatchWidthOrHeight(m); });
  });
  ComponentTypes::add<Image>("Image", [](Image& i, FieldReader& r) {
    // The fields shared by graphics come first, then those of the type itself; Text below does the
    // same.
    readGraphic(i, r);
    field<Image::Type>(r, "imageType", [&](Image::Type t) { i.setType(t); });
    field<Image::FillMethod>(r, "fillMethod", [&](Image::FillMethod m) { i.setFillMethod(m); });
    field<int>(r, "fillOrigin", [&](int o) { i.setFillOrigin(o); });
    field<float>(r, "fillAmount", [&](float a) { i.setFillAmount(a); });
    field<bool>(r, "preserveAspect", [&](bool b) { i.setPreserveAspect(b); });
    // The field holds a path, and the sprite is loaded while the component is being read.
    field<std::string>(r, "sprite", [&](const std::string& path) { i.setSprite(Image::loadSprite(path)); });
  });
  ComponentTypes::add<Text>("Text", [](Text& t, FieldReader& r) {
    readGraphic(t, r);
    field<std::string>(r, "text", [&](const std::string& s) { t.setText(s); });
    // Here "size" is the font size, unlike the "size" of a rect, which is its size delta.
    field<int>(r, "size", [&](int s) { t.setFontSize(s); });
    field<TextAnchor>(r, "alignment", [&](TextAnchor a) { t.setAlignment(a); });
    field<bool>(r, "wrap", [&](bool b) { t.setWrap(b); });
    field<bool>(r, "bold", [&](bool b) { t.setBold(b); });
    field<bool>(r, "richText", [&](bool b) { t.setRichText(b); });
    field<float>(r, "lineSpacing", [&](float s) { t.setLineSpacing(s); });
  });
  ComponentTypes::add<Mask>("Mask", [](Mask& m, FieldReader& r) {
    field<bool>(r, "showMaskGraphic", [&](bool b) { m.setShowMaskGraphic(b); });
  });
  ComponentTypes::add<Button>("Button", [](Button& b, FieldReader& r) { readSelectable(b, r); });
  ComponentTypes::add<Toggle>("Toggle", [](Toggle& t, FieldReader& r) {
    readSelectable(t, r);
    // Loading sets the starting state and the graphic without raising onValueChanged.
    field<bool>(r, "isOn", [&](bool b) { t.setIsOnWithoutNotify(b); });
    r.ref("graphic", t.graphic_);
  });
  ComponentTypes::add<Slider>("Slider", [](Slider& s, FieldReader& r) {
    readSelectable(s, r);
    // Starts from the present limits, so one key alone keeps the other: "min" of -5 on a new
    // slider gives -5 to 1.
    glm::vec2 range(s.minValue(), s.maxValue());
    if (r.read("min", range.x) | r.read("max", range.y)) s.setRange(range.x, range.y);
    field<bool>(r, "wholeNumbers", [&](bool b) { s.setWholeNumbers(b); });
    field<Slider::Direction>(r, "direction", [&](Slider::Direction d) { s.setDirection(d); });
    // Must follow the range and whole-number fields: against the default 0 to 1 range, a value of
    // 50 would be clamped to 1 and stay there after the range grew.
    field<float>(r, "value", [&](float v) { s.setValueWithoutNotify(v); });
    r.ref("fill", s.fill_);
    r.ref("handle", s.handle_);
  });
  ComponentTypes::add<InputField>("InputField", [](InputField& f, FieldReader& r) {
    readSelectable(f, r);
    field<int>(r, "characterLimit", [&](int n) { f.setCharacterLimit(n); });
    // The starting text is set through the variant without notification, as are the values of
    // Toggle, Slider and Dropdown.
    field<std::string>(r, "text", [&](const std::string& s) { f.setTextWithoutNotify(s); });
    r.ref("textComponent", f.text_);
    r.ref("placeholder", f.placeholder_);
  });
  ComponentTypes::add<Dropdown>("Dropdown", [](Dropdown& d, FieldReader& r) {
    readSelectable(d, r);
    // The list is handed over whole, and before "value" is applied.
    field<std::vector<std::string>>(r, "options",
                                    [&](const std::vector<std::string>& o) { d.addOptions(o); });
    field<int>(r, "value", [&](int v) { d.setValueWithoutNotify(v); });
    r.ref("caption", d.caption_);
  });
  ComponentTypes::add<ScrollRect>("ScrollRect", [](ScrollRect& s, FieldReader& r) {
    // Both are bound directly to the private handles; the settings after them go through setters
    // and may be left out one by one.
    r.ref("content", s.content_);
    r.ref("viewport", s.viewport_);
    field<bool>(r, "horizontal", [&](bool b) { s.setHorizontal(b); });
    field<bool>(r, "vertical", [&](bool b) { s.setVertical(b); });
    field<ScrollRect::MovementType>(r, "movementType",
                                    [&](ScrollRect::MovementType m) { s.setMovementType(m); });
    field<float>(r, "elasticity", [&](float e) { s.setElasticity(e); });
    field<bool>(r, "inertia", [&](bool b) { s.setInertia(b); });
    field<float>(r, "decelerationRate", [&](float d) { s.setDecelerationRate(d); });
    field<float>(r, "scrollSensitivity", [&](float v) { s.setScrollSensitivity(v); });
  });
}

}  // namespace engine::ui
