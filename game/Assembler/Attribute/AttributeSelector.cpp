/*
 * Turns the buttons of the panel's selection section into changes to the shared IRT::Selection and
 * to the parts behind the selected objects. The constructor binds the buttons to handlers, which
 * find parts through attributePartOf and, where removed parts must be left alone, start from
 * liveSelection. Grouping and ungrouping move ownership of parts between DpartsEngine and a
 * GroupDpart, so the order of their steps matters. The multi-select state is a static flag of the
 * Selection class; updateMultButtonImage has to run after a change to it.
 */
#include "game/Assembler/Attribute/AttributeSelector.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/Attribute/AttributeAlign.h"
#include "game/Assembler/Attribute/DpartAttribute.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/GroupDpart.h"
#include "game/World.h"

namespace game {

AttributeSelector* AttributeSelector::instance = nullptr;

namespace {
DpartsEngine* container() {
  Assembler* a = Assembler::instance.get();
  return a ? a->dpartsEngine.get() : nullptr;
}

// Runs the change with the history switched off.
template <class Fn>
void unrecorded(Fn&& fn) {
  // Keeps the earlier value instead of assuming true, so a call made while the history is already
  // off leaves it off.
  const bool was = IRT::Undo->enabled;
  IRT::Undo->enabled = false;
  fn();
  IRT::Undo->enabled = was;
}

// Mean of the world positions; an empty list gives the zero vector instead of a division by zero.
glm::vec3 centreOf(const std::vector<engine::GameObject*>& objects) {
  glm::vec3 sum(0.0f);
  for (engine::GameObject* o : objects) sum += o->transform()->position();
  return objects.empty() ? sum : sum / static_cast<float>(objects.size());
}
}  // namespace

AttributeSelector::AttributeSelector(engine::GameObject* section) {
  instance = this;
  if (section) {
    const std::function<void()> handlers[] = {
        [this] { onDeleteButtonClick(); },       [this] { onMultSelectButtonClick(); },
        [this] { onCancelSelectButtonClick(); }, [this] { onCancelMirrorButtonClick(); },
        [this] { onGroupButtonClick(); },        [this] { onUngroupButtonClick(); },
        [this] { onParentButtonClick(); },       [this] { onUnParentButtonClick(); }};
    // Handler i belongs to child i + 1, so the array must keep the order of the buttons in the
    // scene. A section with fewer children leaves the last handlers unbound.
    for (int i = 0; i < 8 && i + 1 < section->childCount(); ++i)
      if (auto* b = section->child(i + 1)->getComponent<engine::ui::Button>())
        b->onClick.addListener(handlers[i]);
    if (section->childCount() > 2)
      multButton = section->child(2)->getComponent<Vornak::ISwitchImageTextButton>();
  }
  // The flag is static and may still be on from an earlier panel, so it is reset before the image
  // is chosen from it.
  engine::handles::Selection::multiSelect = false;
  updateMultButtonImage();
}

AttributeSelector::~AttributeSelector() {
  if (instance == this) instance = nullptr;
  multButton = {};
}

void AttributeSelector::cancelSelect(bool record) {
  if (!IRT::Selection || !IRT::Undo) return;
  // The flags are cleared while the selection still lists its objects; once it is emptied there is
  // nothing left to walk.
  for (engine::GameObject* o : IRT::Selection->objectArray())
    if (o->activeInHierarchy())
      if (Dpart* p = attributePartOf(o)) p->isSelecting = false;
  if (record) {
    if (!IRT::Selection->empty()) IRT::Undo->select({}, nullptr);
  } else {
    unrecorded([] { IRT::Selection->setActiveObject(nullptr); });
  }
  if (DpartAttribute::instance) DpartAttribute::instance->show(false);
  cancelMultSelect();
  if (AttributeAlign::instance) AttributeAlign::instance->show(false);
}

void AttributeSelector::cancelMultSelect() {
  engine::handles::Selection::multiSelect = false;
  updateMultButtonImage();
}

void AttributeSelector::updateMultButtonImage() {
  Vornak::ISwitchImageTextButton* b = multButton.get();
  if (!b) return;
  const int index = engine::handles::Selection::multiSelect ? kMultOn : kMultOff;
  b->change(engine::ui::Image::loadSprite(kSprites + std::to_string(index)), b->showString);
}

void AttributeSelector::onDeleteButtonClick() {
  if (!IRT::Selection) return;
  // A copy, so the list stays whole if the deletion alters the selection.
  const std::vector<engine::GameObject*> objects = IRT::Selection->objectArray();
  if (objects.empty()) return;
  IRT::deleteGameObjects(objects);
  cancelSelect(false);
}

void AttributeSelector::onMultSelectButtonClick() {
  engine::handles::Selection::multiSelect = !engine::handles::Selection::multiSelect;
  updateMultButtonImage();
}

void AttributeSelector::onCancelMirrorButtonClick() {
  for (engine::GameObject* o : liveSelection())
    if (Dpart* p = attributePartOf(o)) p->cancelMirrorDpart();
}

void AttributeSelector::onGroupButtonClick() {
  DpartsEngine* parts = container();
  engine::GameObject* root = World::dpartParentObject.get();
  if (!parts || !root || !IRT::Selection) return;
  const std::vector<engine::GameObject*> objects = liveSelection();
  if (objects.empty()) return;
  auto group = std::make_unique<GroupDpart>(GROUP_DPART_ID, root);
  group->initGroupDpart("new_group");
  engine::Transform* groupTrans = group->getDpartTrans();
  if (!groupTrans) return;
  // The group's origin goes to the mean of the parts, converted from world to root space: parts at
  // world x 2 and 6 put it at world x 4.
  groupTrans->setLocalPosition(root->transform()->inverseTransformPoint(centreOf(objects)));
  for (engine::GameObject* o : objects) {
    Dpart* p = attributePartOf(o);
    // Ownership leaves the container here and stays in owned until addGroupChildrens takes it; p
    // serves for the calls in between.
    std::unique_ptr<Dpart> owned = p ? parts->takeDpart(*p) : nullptr;
    if (!owned) continue;  // inside another group: not a top-level part
    IRT::Undo->forget(o);
    o->transform()->setParent(groupTrans, true);
    p->cancelMirrorDpart();
    group->addGroupChildrens(std::move(owned));
  }
  Dpart* stored = parts->addDpartArr(std::move(group));
  if (!stored) return;
  unrecorded([stored] { IRT::Selection->setActiveObject(stored->getDpartObject()); });
  stored->isSelecting = true;
  if (DpartAttribute::instance) DpartAttribute::instance->show(true);
}

void AttributeSelector::onUngroupButtonClick() {
  DpartsEngine* parts = container();
  engine::GameObject* root = World::dpartParentObject.get();
  if (!parts || !root || !IRT::Selection) return;
  Dpart* active = attributePartOf(IRT::Selection->activeObject());
  if (!active || !active->isGroupDpart()) return;
  auto* group = static_cast<GroupDpart*>(active);
  engine::handles::Selection::Objects children;
  // By reference, because the children are moved out one by one. That leaves null entries behind,
  // which clear() removes after the loop; erasing them inside it would invalidate the iteration.
  for (std::unique_ptr<Dpart>& child : group->groupChildrens) {
    Dpart* c = child.get();
    engine::GameObject* o = c ? c->getDpartObject() : nullptr;
    if (!o) continue;
    IRT::Undo->forget(o);
    o->transform()->setParent(root->transform(), true);
    // Cut before the group is deleted, or the freed part would keep pointing to it.
    c->setGroupDpart(nullptr);
    if (parts->addDpartArr(std::move(child))) children.emplace_back(o);
  }
  group->groupChildrens.clear();
  group->setOutline(false);
  group->cancelMirrorDpart();
  if (engine::GameObject* o = group->getDpartObject()) IRT::Undo->forget(o);
  parts->deleteDpart(*group);  // clears it: with no children only its own object goes
  unrecorded([&children] { IRT::Selection->setObjects(std::move(children)); });
}

void AttributeSelector::onParentButtonClick() {
  if (!IRT::Selection) return;
  const std::vector<engine::GameObject*> objects = IRT::Selection->objectArray();
  if (objects.size() < 2) return;
  Dpart* first = attributePartOf(objects.front());
  if (!first) return;
  std::vector<int> links;
  for (size_t i = 1; i < objects.size(); ++i) {
    if (!objects[i]->activeInHierarchy()) continue;
    Dpart* p = attributePartOf(objects[i]);
    if (!p) continue;
    // With uids 7, 3 and 9 selected in that order, part 7 ends with the links {3, 9}, and 7 is
    // struck from the lists of parts 3 and 9.
    links.push_back(p->uid);
    std::erase(p->linkedUid, first->uid);  // never linked both ways
  }
  // Replaces the old list, so earlier links to parts outside the selection are dropped.
  first->linkedUid = std::move(links);
  first->drawArc = false;
  first->DrawLinkedLine();
}

void AttributeSelector::onUnParentButtonClick() {
  if (!IRT::Selection) return;
  const std::vector<engine::GameObject*> objects = IRT::Selection->objectArray();
  if (objects.empty()) return;
  Dpart* first = attributePartOf(objects.front());
  if (!first) return;
  // Selected alone, the part loses all its links. Otherwise just those to the other live selected
  // parts go: {3, 9, 12} with part 9 also selected becomes {3, 12}.
  if (objects.size() == 1) first->linkedUid.clear();
  for (size_t i = 1; i < objects.size(); ++i)
    if (objects[i]->activeInHierarchy())
      if (Dpart* p = attributePartOf(objects[i])) std::erase(first->linkedUid, p->uid);
  first->drawArc = false;
  first->DrawLinkedLine();
}

}  // namespace game
