/*
 * Runs the part panel: it builds the sections, listens to the selection and moves the panel in or
 * out. A selection change first clears the selecting flag of parts that left, then lets the active
 * object decide whether the panel shows. attributePartOf and liveSelection are the lookups the
 * sections share, and both accept the lack of an object or a selection.
 */
#include "game/Assembler/Attribute/DpartAttribute.h"

#include "engine/ui/Button.h"
#include "game/Assembler/Attribute/AttributeAlign.h"
#include "game/Assembler/Attribute/AttributeSelector.h"
#include "game/Assembler/Attribute/AttributeTransform.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartParent.h"

namespace game {

DpartAttribute* DpartAttribute::instance = nullptr;

// Looks on the object itself and not on its parents, so a child of the model root without its own
// DpartParent gives null.
Dpart* attributePartOf(engine::GameObject* object) {
  DpartParent* parent = object ? object->getComponent<DpartParent>() : nullptr;
  return parent ? parent->getDpart() : nullptr;
}

std::vector<engine::GameObject*> liveSelection() {
  std::vector<engine::GameObject*> out;
  if (IRT::Selection)
    for (engine::GameObject* o : IRT::Selection->objectArray())
      if (o->activeInHierarchy()) out.push_back(o);
  return out;
}

namespace {
engine::GameObject* childNamed(engine::GameObject* parent, const char* name) {
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i)->name() == name) return parent->child(i);
  return nullptr;
}
}  // namespace

DpartAttribute::DpartAttribute(engine::GameObject* panel, engine::GameObject* arrow,
                               engine::GameObject* alignPanel) {
  instance = this;
  dpartAttributeObject = panel;
  // If the transform is no RectTransform the handle stays empty, and show() then skips the move.
  if (panel) dpartAttributeTrans = dynamic_cast<engine::ui::RectTransform*>(panel->transform());
  if (arrow) {
    smallArrowImage = arrow->getComponent<engine::ui::Image>();
    if (auto* b = arrow->getComponent<engine::ui::Button>())
      b->onClick.addListener([this] { onSmallArrowClick(); });
  }
  selector = std::make_unique<AttributeSelector>(childNamed(panel, "selector"));
  transform = std::make_unique<AttributeTransform>(childNamed(panel, "transform"));
  align = std::make_unique<AttributeAlign>(alignPanel);
  // The listener may outlive the panel. Destroying the panel destroys alive_, the weak pointer
  // expires, and a later call returns without touching this.
  if (IRT::Selection)
    IRT::Selection->subscribe(
        [this, alive = std::weak_ptr<bool>(alive_)](const engine::handles::Selection::Objects& deselected) {
          if (!alive.expired()) RuntimeSelection_SelectionChanged(deselected);
        });
  show(false);
}

DpartAttribute::~DpartAttribute() {
  if (instance == this) instance = nullptr;
}

void DpartAttribute::show(bool on) {
  // Set even when the panel or arrow is absent, because onSmallArrowClick flips this value. Hiding
  // just moves the panel to x 9999; its object is not switched off.
  isShow = on;
  if (engine::ui::RectTransform* r = dpartAttributeTrans.get()) r->setAnchoredPosition(on ? kShown : kHidden);
  if (engine::ui::Image* i = smallArrowImage.get())
    i->setSprite(engine::ui::Image::loadSprite(std::string("Assembler/small-arrow/") + (on ? "1" : "0")));
}

void DpartAttribute::RuntimeSelection_SelectionChanged(
    const engine::handles::Selection::Objects& deselected) {
  // Parts that left the selection stop selecting, also when nothing is active any more (the
  // parts' own hook only looks at a selection that has an active object).
  for (const engine::Handle<engine::GameObject>& o : deselected)
    if (Dpart* p = attributePartOf(o.get()))
      if (!IRT::Selection->contains(o.get())) p->isSelecting = false;
  // There are three outcomes: no active object hides the panel, one with a DpartChild shows it,
  // and any other leaves it as it is.
  engine::GameObject* active = IRT::Selection->activeObject();
  if (!active)
    show(false);
  else if (active->getComponentInChildren<DpartChild>())
    show(true);
}

}  // namespace game
