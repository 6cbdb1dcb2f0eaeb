/*
 * Moves a set of chosen parts as one block so that an anchor of their bounding box meets the same
 * or another anchor of the targets' box. initialized() captures the parts and their starting
 * positions, and later selection changes supply the targets. Anchor, axis and target changes all
 * end in startAlign(), which first puts the parts back and then applies one fresh offset, so
 * repeated changes do not add up. Apply moves the starting positions forward, cancel returns to
 * them, and confirm just closes.
 */
#include "game/Assembler/Attribute/AttributeAlign.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/Attribute/AttributeSelector.h"
#include "game/Assembler/IRT.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

AttributeAlign* AttributeAlign::instance = nullptr;

namespace {
// Looks at direct children only and returns the first match; a null parent gives null, so callers
// need no check of their own.
engine::GameObject* childNamed(engine::GameObject* parent, const std::string& name) {
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i)->name() == name) return parent->child(i);
  return nullptr;
}

std::string names(const std::vector<engine::GameObject*>& objects) {
  std::string out;
  for (engine::GameObject* o : objects) {
    std::string name = o->name();
    // Erases the 7 characters of "(Clone)" before the lookup, so "hull(Clone)" is translated as
    // "hull". Each name is followed by a comma, the last one included.
    if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    out += ILang::get(name, "dpart") + ",";
  }
  return out;
}

glm::vec3 anchorOf(const engine::Bounds& b, AttributeAlign::Anchor a) {
  return a == AttributeAlign::Max ? b.max() : a == AttributeAlign::Min ? b.min() : b.center;
}
}  // namespace

AttributeAlign::AttributeAlign(engine::GameObject* panel) : panel_(panel) {
  instance = this;
  // The shown position has to be read before show(false) at the end of the constructor moves the
  // panel to kHidden.
  if (auto* r = panel ? dynamic_cast<engine::ui::RectTransform*>(panel->transform()) : nullptr)
    position_ = r->anchoredPosition();
  // Wires a toggle if it is found and returns an empty handle otherwise, so a panel lacking some
  // of its buttons still works with the rest.
  auto toggle = [panel](const char* name, std::function<void()> action) {
    engine::Handle<Vornak::IChangeImageButton> b;
    if (engine::GameObject* o = childNamed(panel, name)) {
      b = o->getComponent<Vornak::IChangeImageButton>();
      if (Vornak::IChangeImageButton* t = b.get()) t->addListener(std::move(action));
    }
    return b;
  };
  const char* axisNames[] = {"X", "Y", "Z"};
  const char* anchorNames[] = {"max", "center", "min"};
  for (int i = 0; i < 3; ++i) {
    axes_[i] = toggle(axisNames[i], [this] { onXYZButtonClick(); });
    // The loop index doubles as the Anchor value, so anchorNames must keep the order of the enum:
    // Max, Center, Min.
    const auto a = static_cast<Anchor>(i);
    parts_[i] = toggle((std::string("N ") + anchorNames[i]).c_str(), [this, a] { onPartAnchor(a); });
    targets_[i] = toggle((std::string("T ") + anchorNames[i]).c_str(), [this, a] { onTargetAnchor(a); });
  }
  auto text = [panel](const char* name) {
    engine::GameObject* o = childNamed(panel, name);
    return engine::Handle<engine::ui::Text>(o ? o->getComponent<engine::ui::Text>() : nullptr);
  };
  needAlignGoText = text("parts");
  targetAlignGoText = text("targets");
  auto button = [panel](const char* name, std::function<void()> action) {
    if (engine::GameObject* o = childNamed(panel, name))
      if (auto* b = o->getComponent<engine::ui::Button>()) b->onClick.addListener(std::move(action));
  };
  button("apply", [this] { onApplyButtonClick(); });
  button("cancel", [this] { onCancelButtonClick(); });
  button("confirm", [this] { onConfirmButtonClick(); });
  // The callback captures nothing and goes through the static instance, so after the panel is
  // destroyed a selection change finds null and does nothing.
  if (IRT::Selection)
    IRT::Selection->subscribe([](const engine::handles::Selection::Objects&) {
      if (instance) instance->OnSelectionChanged();
    });
  show(false);
}

AttributeAlign::~AttributeAlign() {
  if (instance == this) instance = nullptr;
}

std::vector<engine::GameObject*> AttributeAlign::live(
    const std::vector<engine::Handle<engine::GameObject>>& list) const {
  std::vector<engine::GameObject*> out;
  for (const auto& h : list)
    if (engine::GameObject* o = h.get()) out.push_back(o);
  return out;
}

void AttributeAlign::initialized() {
  // On the first opening these calls only light the Max buttons: no parts are held yet, so
  // startAlign() returns at once.
  if (!isInit) {
    onPartAnchor(Max);
    onTargetAnchor(Max);
    isInit = true;
  }
  if (!IRT::Selection) return;
  partsGos = IRT::Selection->objects();
  if (partsGos.empty()) return;
  NOrgPos.clear();
  // The positions are kept in the order of partsGos, because later loops pair NOrgPos[i] with
  // partsGos[i].
  for (engine::GameObject* o : live(partsGos)) NOrgPos.push_back(o->transform()->position());
  if (engine::ui::Text* t = needAlignGoText.get())
    t->setText(ILang::get("part") + ":" + names(live(partsGos)));
  // While the panel is still closed, a selection change raised by this call is ignored, as isShow
  // turns true only in the next step.
  if (AttributeSelector::instance) AttributeSelector::instance->cancelMultSelect();
  show(true);
}

void AttributeAlign::show(bool on) {
  isShow = on;
  if (!on) {
    // Without targets startAlign() does nothing, so a reopened panel moves no part until a new
    // selection arrives.
    targetsGos.clear();
    if (engine::ui::Text* t = targetAlignGoText.get())
      t->setText(ILang::get("target") + ":" + ILang::get("bind0"));
  }
  if (auto* r = panel_ ? dynamic_cast<engine::ui::RectTransform*>(panel_->transform()) : nullptr)
    r->setAnchoredPosition(on ? position_ : kHidden);
}

void AttributeAlign::OnSelectionChanged() {
  if (!isShow || !IRT::Selection) return;
  targetsGos = IRT::Selection->objects();
  // An emptied selection leaves the parts where the last alignment put them, but later anchor or
  // axis changes have no effect until something is selected again.
  if (targetsGos.empty()) return;
  if (engine::ui::Text* t = targetAlignGoText.get())
    t->setText(ILang::get("target") + ":" + names(live(targetsGos)));
  startAlign();
}

void AttributeAlign::onXYZButtonClick() {
  // Turns the toggles into a mask of ones and zeros that startAlign() multiplies into the offset.
  // Setting the current anchors again then re-runs the alignment; both runs begin from NOrgPos and
  // so agree.
  for (int i = 0; i < 3; ++i) alignAxis[i] = axes_[i] && axes_[i]->value ? 1.0f : 0.0f;
  onPartAnchor(partAnchor_);
  onTargetAnchor(targetAnchor_);
}

void AttributeAlign::onPartAnchor(Anchor a) {
  partAnchor_ = a;
  // Makes the three buttons exclusive: the one whose index equals the anchor is switched on and
  // the other two off.
  for (int i = 0; i < 3; ++i)
    if (Vornak::IChangeImageButton* b = parts_[i].get()) b->setValue(i == a);
  startAlign();
}

void AttributeAlign::onTargetAnchor(Anchor a) {
  targetAnchor_ = a;
  for (int i = 0; i < 3; ++i)
    if (Vornak::IChangeImageButton* b = targets_[i].get()) b->setValue(i == a);
  startAlign();
}

void AttributeAlign::restore() {
  // Objects destroyed meanwhile (a group after an ungroup, a load) are skipped; removed parts
  // still exist and go back too.
  for (size_t i = 0; i < partsGos.size() && i < NOrgPos.size(); ++i)
    if (engine::GameObject* o = partsGos[i].get()) o->transform()->setPosition(NOrgPos[i]);
}

void AttributeAlign::startAlign() {
  if (partsGos.empty() || targetsGos.empty() || !IRT::Undo) return;
  // The boxes must be measured with the parts at their starting positions; measured after an
  // earlier alignment, the offset would be wrong when added to NOrgPos below.
  restore();
  const std::vector<engine::GameObject*> parts = live(partsGos), targets = live(targetsGos);
  NBounds = IUtils::GetBounds(parts);
  TBounds = IUtils::GetBounds(targets);
  NPos = anchorOf(NBounds, partAnchor_);
  TPos = anchorOf(TBounds, targetAnchor_);
  IRT::Undo->beginRecord();
  for (size_t i = 0; i < partsGos.size() && i < NOrgPos.size(); ++i)
    if (engine::GameObject* o = partsGos[i].get()) {
      // Recorded before the new position is set, while the part still stands at its starting
      // position.
      IRT::Undo->recordTransform(o);
      // All parts get the same offset, so their spacing is kept. With both anchors at Max, a parts
      // maximum of x = 4, a targets maximum of x = 10 and only X on, each part moves by +6 in x
      // and by 0 in y and z.
      o->transform()->setPosition(NOrgPos[i] + (TPos - NPos) * alignAxis);
    }
  IRT::Undo->endRecord();
}

void AttributeAlign::onApplyButtonClick() {
  // The present positions become the new base, so a later cancel undoes only what was changed
  // after this point.
  for (size_t i = 0; i < partsGos.size() && i < NOrgPos.size(); ++i)
    if (engine::GameObject* o = partsGos[i].get()) NOrgPos[i] = o->transform()->position();
}

void AttributeAlign::onCancelButtonClick() {
  restore();
  show(false);
}

}  // namespace game
