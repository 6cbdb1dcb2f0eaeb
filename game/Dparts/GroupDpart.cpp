/*
 * Makes a set of parts behave as one part. The group owns its children and has a model object but
 * no meshes, so layer, material, colour, outline and collider changes are passed on to each child,
 * and nested groups pass them further down. initGroupDpart has to run before children are cloned
 * under the group, because it creates the object they hang from. Saving and loading are handed to
 * DpartRecord.
 */
#include "game/Dparts/GroupDpart.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartRecord.h"

namespace game {

GroupDpart::GroupDpart(int id, engine::GameObject* parentObject) : Dpart(id, parentObject) {
  if (parentObject) groupsParent = parentObject->transform();
}

void GroupDpart::initGroupDpart(std::string name) {
  dpartName = std::move(name);
  engine::GameObject* object = engine::GameObject::create(dpartName);
  object->addComponent<DpartParent>();
  if (engine::Transform* parent = groupsParent.get()) object->transform()->setParent(parent, true);
  // Set after parenting, so the zero is relative to the parent and the group starts at its origin.
  object->transform()->setLocalPosition(glm::vec3(0.0f));
  bindModel(object);  // the list of meshes is empty: a group has none of its own
  groupChildrens.clear();
}

Dpart* GroupDpart::addGroupChildrens(std::unique_ptr<Dpart> child) {
  if (!child) return nullptr;
  // The back pointer is a plain one to this group, while the group's list owns the child.
  child->setGroupDpart(this);
  groupChildrens.push_back(std::move(child));
  return groupChildrens.back().get();
}

void GroupDpart::changeChindrenDparts(const std::function<void(Dpart&)>& action) const {
  for (auto& c : groupChildrens) action(*c);
}

// Centres the children on the group's origin by subtracting their mean local position: children at
// x 0 and 4 end at -2 and 2. The group's own transform is not changed to compensate. Children
// without a transform are neither counted nor moved.
void GroupDpart::resizeCenterPoint() {
  if (groupChildrens.empty()) return;
  glm::vec3 sum(0.0f);
  int n = 0;
  for (auto& c : groupChildrens)
    if (engine::Transform* t = c->getDpartTrans()) {
      sum += t->localPosition();
      ++n;
    }
  if (n == 0) return;
  glm::vec3 mean = sum / static_cast<float>(n);
  for (auto& c : groupChildrens)
    if (engine::Transform* t = c->getDpartTrans()) t->setLocalPosition(t->localPosition() - mean);
}

// --- fan-out over the children ---

void GroupDpart::setLayer(int layer) {
  for (auto& c : groupChildrens) c->setLayer(layer);
}

void GroupDpart::setMaterial(MaterialPtr m) {
  material = m;
  for (auto& c : groupChildrens) c->setMaterial(m);
}

void GroupDpart::setColor(glm::vec4 c, int part) {
  // Parts 1 and 2 map to color[0] and color[1]; any other number is ignored for the children too.
  if (part < 1 || part > 2) return;
  color[part - 1] = c;
  for (auto& child : groupChildrens) child->setColor(c, part);
}

void GroupDpart::setOutline(bool enable) {
  for (auto& c : groupChildrens) c->setOutline(enable);
}

void GroupDpart::closeCollider(bool isClose) {
  for (auto& c : groupChildrens) c->closeCollider(isClose);
}

glm::vec3 GroupDpart::getColliderClosestPoint(glm::vec3 point) const {
  glm::vec3 best(0.0f);
  float bestDistance = std::numeric_limits<float>::infinity();
  for (auto& c : groupChildrens) {
    glm::vec3 p = c->getColliderClosestPoint(point);
    glm::vec3 d = p - point;
    // Squared distances give the same order without a square root. On a tie the earlier child
    // wins, and a group without children returns the zero vector.
    if (float distance = glm::dot(d, d); distance < bestDistance) {
      bestDistance = distance;
      best = p;
    }
  }
  return best;
}

void GroupDpart::onLateFrame() {
  // Climbs to the outermost group, since its selection decides the outline for everything nested
  // inside it.
  const Dpart* top = this;
  while (GroupDpart* g = top->getGroupDpart()) top = g;
  setOutline(top->isSelecting);
}

void GroupDpart::onBuilderModeCreate() {
  for (auto& c : groupChildrens) c->onBuilderModeCreate();
}

void GroupDpart::clear() {
  // Children are cleared first but stay in the list; they are destroyed along with the group.
  for (auto& c : groupChildrens) c->clear();
  Dpart::clear();
}

// --- copy and mirror ---

std::unique_ptr<Dpart> GroupDpart::clone(engine::GameObject* parentObject) const {
  auto copy = std::make_unique<GroupDpart>(GROUP_DPART_ID, parentObject);
  copy->initGroupDpart(dpartName);
  for (auto& child : groupChildrens) {
    std::unique_ptr<Dpart> c = child->clone(copy->getDpartObject());
    c->onBuilderModeCreate();
    c->copyTransform(*child);
    // A nested group has already copied its children's looks in its own clone(). Setting them here
    // would fan one material and colour pair out over all of them.
    if (!c->isGroupDpart()) {
      c->setMaterial(child->material);
      c->setColor(child->color[0], 1);
      c->setColor(child->color[1], 2);
    }
    copy->addGroupChildrens(std::move(c));
  }
  return copy;
}

void GroupDpart::syncMirrorTransform(Dpart* org, Dpart* need) {
  if (!org || !need) return;
  for (auto& c : groupChildrens) c->syncMirrorTransform(org, need);
  syncMirrorMaterial(org, need);
}

void GroupDpart::syncMirrorMaterial(const Dpart* org, Dpart* need) {
  auto* from = dynamic_cast<const GroupDpart*>(org);
  auto* to = dynamic_cast<GroupDpart*>(need);
  if (!from || !to) return;
  // Children are paired by index, so both groups need the same order. Extra children on the longer
  // side are left alone.
  size_t n = std::min(from->groupChildrens.size(), to->groupChildrens.size());
  for (size_t i = 0; i < n; ++i) {
    const Dpart* a = from->groupChildrens[i].get();
    Dpart* b = to->groupChildrens[i].get();
    if (b->isGroupDpart()) {
      // If the source child is not a group, the cast in the nested call gives null and this pair
      // is skipped.
      syncMirrorMaterial(a, b);
    } else {
      b->setMaterial(a->material);
      b->setColor(a->color[0], 1);
      b->setColor(a->color[1], 2);
    }
  }
}

// --- records ---

Dpart::Json& GroupDpart::onBuilderModeSave(Json& writer, std::vector<std::string>& usedMeshPoints) const {
  return DpartRecord::writeGroup(*this, writer, usedMeshPoints);
}

void GroupDpart::onBuilderModeLoad(const Json& dpartData, DpartsEngine& dpartsEngine) {
  DpartRecord::readGroup(*this, dpartData, dpartsEngine);
}

}  // namespace game
