/*
 * Applies the panel's exact steps to the selection. The constructor binds buttons by child
 * position or by name, and the handlers fall into three kinds: moves and turns go through
 * recordedMove, which makes them one undo step; copying and mirroring create parts in DpartsEngine
 * and then hand the new objects to IRT::createUndoGameObjects; plane height, mass offset and scale
 * ratio are passed to setters of Assembler. The scale label is found during construction, before
 * it is first filled in.
 */
#include "game/Assembler/Attribute/AttributeTransform.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/Attribute/AttributeAlign.h"
#include "game/Assembler/Attribute/DpartAttribute.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartsEngine.h"

namespace game {

AttributeTransform* AttributeTransform::instance = nullptr;

namespace {
DpartsEngine* container() {
  Assembler* a = Assembler::instance.get();
  return a ? a->dpartsEngine.get() : nullptr;
}

// Takes a null object or one without a Button and then does nothing, so a childNamed lookup that
// finds no match can be passed straight in.
void wire(engine::GameObject* o, std::function<void()> action) {
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr)
    b->onClick.addListener(std::move(action));
}

engine::GameObject* childNamed(engine::GameObject* parent, const std::string& name) {
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i)->name() == name) return parent->child(i);
  return nullptr;
}

// One undo step in which every object's transform is marked, then changed.
void recordedMove(const std::vector<engine::GameObject*>& objects,
                  const std::function<void(engine::GameObject&)>& change) {
  if (!IRT::Undo) return;
  IRT::Undo->beginRecord();
  // All objects are marked in a pass of their own, so a change that also carries another listed
  // object along cannot affect that object's recorded start.
  for (engine::GameObject* o : objects) IRT::Undo->recordTransform(o);
  for (engine::GameObject* o : objects) change(*o);
  IRT::Undo->endRecord();
}
}  // namespace

AttributeTransform::AttributeTransform(engine::GameObject* section) {
  instance = this;
  if (section) {
    // The order is that of the buttons, not of the axes: turns about x, y, z, then centring along
    // z, x, y, then copy, mirror and align. Entry i goes to child i + 1.
    const std::function<void()> handlers[] = {[this] {
                                                rotation({1, 0, 0});
                                              },
                                              [this] {
                                                rotation({0, 1, 0});
                                              },
                                              [this] {
                                                rotation({0, 0, 1});
                                              },
                                              [this] {
                                                center({0, 0, 1});
                                              },
                                              [this] {
                                                center({1, 0, 0});
                                              },
                                              [this] {
                                                center({0, 1, 0});
                                              },
                                              [this] { onCopyButtonClick(); },
                                              [this] { onMirrorButtonClick(); },
                                              [] {
                                                if (AttributeAlign::instance)
                                                  AttributeAlign::instance->initialized();
                                              }};
    for (int i = 0; i < 9 && i + 1 < section->childCount(); ++i) wire(section->child(i + 1), handlers[i]);
    wire(childNamed(section, "copy x"), [this] { onAlignmentButtonClick(0); });
    wire(childNamed(section, "copy y"), [this] { onAlignmentButtonClick(1); });
    wire(childNamed(section, "copy z"), [this] { onAlignmentButtonClick(2); });
    wire(childNamed(section, "set plane"), [this] { onSetPlaneButtonClick(); });
    wire(childNamed(section, "mass up"), [this] { onMassCenterUpClick(); });
    wire(childNamed(section, "mass down"), [this] { onMassCenterDownClick(); });
    wire(childNamed(section, "mass reset"), [this] { onMassCenterResetClick(); });
    wire(childNamed(section, "scale up"), [this] { onScaleUpClick(); });
    wire(childNamed(section, "scale down"), [this] { onScaleDownClick(); });
    if (engine::GameObject* label = childNamed(section, "scale ratio"))
      scaleRatioText = label->getComponent<engine::ui::Text>();
  }
  UpdateScaleRatioText();
}

AttributeTransform::~AttributeTransform() {
  if (instance == this) instance = nullptr;
}

void AttributeTransform::rotation(glm::vec3 axis) {
  const std::vector<engine::GameObject*> objects = liveSelection();
  if (objects.empty() || !IRT::Undo) return;
  // A single part turns in place about its own axis. Several turn together about one pivot, which
  // keeps their arrangement.
  if (objects.size() == 1) {
    recordedMove(objects,
                 [axis](engine::GameObject& o) { o.transform()->rotate(axis, 90.0f, engine::Space::Self); });
    return;
  }
  glm::vec3 c(0.0f);
  // The mean is taken in local space and taken to world space through the first object's parent,
  // so it relies on the selected objects sharing that parent. Local x 0 and 4 give 2; under an
  // unrotated, unscaled parent at x 10 the pivot lies at x 12.
  for (engine::GameObject* o : objects) c += o->transform()->localPosition();
  c /= static_cast<float>(objects.size());
  engine::Transform* parent = objects.front()->transform()->parent();
  const glm::vec3 pivot = parent ? parent->transformPoint(c) : c;
  recordedMove(objects,
               [axis, pivot](engine::GameObject& o) { o.transform()->rotateAround(pivot, axis, 90.0f); });
}

void AttributeTransform::center(glm::vec3 axis) {
  const std::vector<engine::GameObject*> objects = liveSelection();
  if (objects.empty()) return;
  const float n = static_cast<float>(objects.size());
  // One shift serves all objects, so their spacing is kept. Along x, parts at 1 and 5 give a sum
  // of 6 and a shift of 3, and end at -2 and 2. The axes that are 0 in the argument get no shift.
  glm::vec3 sum(0.0f);
  for (engine::GameObject* o : objects) sum += o->transform()->localPosition();
  // Along y a single origin goes to the plane height h; for n parts the mean becomes h / n.
  const glm::vec3 shift(axis.x * sum.x / n, axis.y * (sum.y + AssemblerInput::dragPlane.distance) / n,
                        axis.z * sum.z / n);
  // Example along y with dragPlane.distance -2, which is height 2: parts at 1 and 3 shift by (4 -
  // 2) / 2 = 1 and end at 0 and 2, a mean of 1.
  recordedMove(objects, [shift](engine::GameObject& o) {
    o.transform()->setLocalPosition(o.transform()->localPosition() - shift);
  });
}

void AttributeTransform::onCopyButtonClick() {
  DpartsEngine* parts = container();
  if (!parts) return;
  std::vector<engine::GameObject*> copies;
  // The selection is listed once before the loop, so copies created inside it are not visited in
  // turn.
  for (engine::GameObject* o : liveSelection()) {
    Dpart* p = attributePartOf(o);
    if (!p) continue;
    Dpart* k = parts->createCopyDPart(*p);
    if (!k) continue;
    k->onBuilderModeCreate();
    const bool single = !p->isGroupDpart();
    if (single)
      for (int slot = 1; slot <= 2; ++slot) k->setColor(p->getColor(slot), slot);
    copies.push_back(k->getDpartObject());
    // The partner is copied as well, so that the copy gets a partner of its own and is not tied to
    // the original's.
    if (Dpart* m = p->getMirrorDpart()) {
      Dpart* k2 = parts->createCopyDPart(*m);
      if (!k2) continue;
      k2->onBuilderModeCreate();
      if (single)
        for (int slot = 1; slot <= 2; ++slot) k2->setColor(p->getColor(slot), slot);
      // The pairing is held on both sides, so both copies have to be told.
      k->setMirrorDpart(k2);
      k2->setMirrorDpart(k);
      copies.push_back(k2->getDpartObject());
    }
  }
  if (!copies.empty()) IRT::createUndoGameObjects(copies, true);
}

void AttributeTransform::onMirrorButtonClick() {
  DpartsEngine* parts = container();
  if (!parts) return;
  std::vector<engine::GameObject*> partners;
  for (engine::GameObject* o : liveSelection()) {
    Dpart* p = attributePartOf(o);
    // A part that already has a partner is passed over, which keeps it from getting a second one.
    if (!p || p->getMirrorDpart()) continue;
    Dpart* m = parts->createMirrorDPart(*p);
    if (!m) continue;
    m->onBuilderModeCreate();
    partners.push_back(m->getDpartObject());
  }
  if (!partners.empty()) IRT::createUndoGameObjects(partners, false);
}

void AttributeTransform::onAlignmentButtonClick(int axis) {
  const std::vector<engine::GameObject*> objects = liveSelection();
  if (objects.size() < 2) return;
  engine::Transform* from = objects[0]->transform();
  engine::Transform* to = objects[1]->transform();
  // Just the second object is handed over for recording, since the first is read and not moved.
  // The lambda ignores its argument because to is that object's transform.
  recordedMove({objects[1]}, [from, to, axis](engine::GameObject&) {
    glm::vec3 p = to->localPosition();
    // With axis 1, a first part at (4, 2, 0) and a second at (1, 7, 3), the second ends at (1, 2,
    // 3).
    p[axis] = from->localPosition()[axis];
    to->setLocalPosition(p);
  });
}

// Uses the world height of the active object's origin, unlike onAlignmentButtonClick, which works
// with local coordinates.
void AttributeTransform::onSetPlaneButtonClick() {
  engine::GameObject* active = IRT::Selection ? IRT::Selection->activeObject() : nullptr;
  if (Assembler* a = Assembler::instance.get(); a && active)
    a->setPlaneOffset(active->transform()->position().y);
}

// The new value is computed from the static Assembler::massOffset and no limit is applied here;
// without a live Assembler the click has no effect.
void AttributeTransform::onMassCenterUpClick() {
  if (Assembler* a = Assembler::instance.get()) a->setMassOffset(Assembler::massOffset + 0.01f);
}
void AttributeTransform::onMassCenterDownClick() {
  if (Assembler* a = Assembler::instance.get()) a->setMassOffset(Assembler::massOffset - 0.01f);
}
void AttributeTransform::onMassCenterResetClick() {
  if (Assembler* a = Assembler::instance.get()) a->setMassOffset(0.0f);
}
void AttributeTransform::onScaleUpClick() {
  if (Assembler* a = Assembler::instance.get()) a->setScaleRatio(Assembler::scaleRatio + 1.0f);
}
void AttributeTransform::onScaleDownClick() {
  if (Assembler* a = Assembler::instance.get()) a->setScaleRatio(Assembler::scaleRatio - 1.0f);
}

void AttributeTransform::UpdateScaleRatioText() {
  char text[16];
  // A ratio of 2 gives "x2.0". snprintf cuts longer text to the 15 characters that fit and still
  // terminates it.
  std::snprintf(text, sizeof text, "x%.1f", Assembler::scaleRatio);
  if (engine::ui::Text* t = scaleRatioText.get()) t->setText(text);
}

}  // namespace game
