/*
 * Builds a part's scene model and applies edits to its meshes. The constructor only draws a uid;
 * initDpart then stores the names, loads the icon and, under a parent, has makeModel create an
 * object that bindModel ties to this part. After that, material, colour, layer, outline and
 * collider calls reach each DpartChild through forEachChild, which does nothing while there is no
 * model. The uid counter and the table of uids in use are shared between parts, so a live part's
 * uid has to change through setUid. Model, group and mirror partner are weak links, checked for
 * null before use.
 */
#include "game/Dparts/Dpart.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/GroupDpart.h"
#include "game/GamePath.h"
#include "game/ModManager/ModLoader.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"

namespace game {

int Dpart::gUid = 0;

namespace {

// Uids held by live parts that have a model, with how many hold each (a crafted file can repeat one).
std::unordered_map<int, int>& uidsInUse() {
  static std::unordered_map<int, int> table;
  return table;
}

}  // namespace

Dpart::Dpart(int id, engine::GameObject* parentObject)
    : uid(getUid()),
      dpartId(id),
      gameParentObject(parentObject),
      anchor_(std::make_shared<Dpart* const>(this)) {
  // A template draws a uid from the counter as well, but stays out of the table.
  if (parentObject) registerUid();
}

Dpart::~Dpart() {
  unregisterUid();
  // The partner is unlinked only if it points back here. setMirrorDpart sets one side alone, so
  // the partner may by now be paired with another part.
  if (Dpart* partner = mirrorDpart.get(); partner && partner->mirrorDpart.get() == this)
    partner->mirrorDpart.reset();
}

int Dpart::getUid() {
  // Loading keeps gUid far below the int limit (see DpartRecord), so this cannot overflow.
  return gUid++;
}

void Dpart::registerUid() {
  if (uidRegistered_) return;
  ++uidsInUse()[uid];
  uidRegistered_ = true;
}

void Dpart::unregisterUid() {
  if (!uidRegistered_) return;
  auto it = uidsInUse().find(uid);
  // The entry has to go when its count reaches zero, because isUidInUse tests only whether the key
  // is present. With two parts holding uid 7, the first release leaves a count of 1 and the second
  // erases the entry.
  if (it != uidsInUse().end() && --it->second <= 0) uidsInUse().erase(it);
  uidRegistered_ = false;
}

void Dpart::setUid(int newUid) {
  // The flag is saved because unregisterUid clears it. The release must come before the
  // assignment: done afterwards, it would look up the new uid and leave the old one counted for
  // good.
  bool registered = uidRegistered_;
  unregisterUid();
  uid = newUid;
  if (registered) registerUid();
}

bool Dpart::isUidInUse(int uid) { return uidsInUse().count(uid) > 0; }

// --- creation ---

void Dpart::initDpart(std::string name, std::string cardName, std::shared_ptr<const ModInfo> mod) {
  dpartName = std::move(name);
  attributeCardName = std::move(cardName);
  modInfo = std::move(mod);
  isMod = modInfo != nullptr;
  // getSelfTexturePath reads the name and mod fields, and loadIcon reads the path, so this order
  // matters.
  iconTexturePath = getSelfTexturePath();
  loadIcon();
  if (!gameParentObject) return;  // a catalogue template has no model
  if (engine::GameObject* model = makeModel()) bindModel(model);
}

std::string Dpart::getSelfTexturePath() const {
  if (isMod) return GamePath::modFolder + modInfo->name + "/res/" + dpartName + ".png";
  return "dparts/icon/" + dpartName;
}

void Dpart::loadIcon() {
  iconSprite.reset();
  if (isMod) {
    std::error_code ec;
    if (!std::filesystem::exists(iconTexturePath, ec)) return;
    if (auto texture = engine::Texture2D::fromFile(iconTexturePath))
      iconSprite =
          std::make_shared<engine::Sprite>(engine::Sprite::create(texture, {0, 0, 500, 400}, {0.5f, 0.5f}));
    return;
  }
  // A built-in part without an icon simply has none; asking Resources would log the miss.
  auto file = engine::Resources::fileFor(iconTexturePath, engine::ResourceKind::Image);
  if (file.empty()) return;
  if (auto texture = engine::Texture2D::fromFile(file))
    iconSprite = std::make_shared<engine::Sprite>(engine::Sprite::whole(texture));
}

// The source is chosen in a fixed order: a mod's asset bundle, then an imported mesh, then the
// built-in template. meshPoint must therefore be set before initDpart runs, or an imported part
// would be looked up as a template.
engine::GameObject* Dpart::makeModel() {
  if (isMod) {
    auto it = ModLoader::assetBundleDictionary.find(modInfo->name);
    if (it == ModLoader::assetBundleDictionary.end() || !it->second) {
      engine::Log::error("mod " + modInfo->name + " has no asset bundle for part " + dpartName);
      return nullptr;
    }
    return it->second->instantiate(dpartName, nullptr);
  }
  if (!meshPoint.empty()) {
    std::shared_ptr<engine::Mesh> mesh = DpartImportMeshes::find(meshPoint);
    if (!mesh) {
      engine::Log::warning("imported part " + dpartName + ": no mesh for key " + meshPoint);
      return nullptr;
    }
    engine::GameObject* object = engine::GameObject::create(dpartName);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setMesh(mesh);
    object->addComponent<DpartParent>();
    auto* collider = object->addComponent<engine::MeshCollider>();
    collider->setConvex(true);
    collider->setMesh(DpartImportMeshes::colliderMesh(*mesh));
    auto* child = object->addComponent<DpartChild>();
    child->changeColorPart = 1;
    // With this flag off, DpartChild::init does not look up the collider added above, so
    // closeCollider, getColliderClosestPoint and isContainCoor pass over an imported mesh.
    child->isContainCollider = false;
    return object;
  }
  return engine::instantiate(std::string(DPART_MODEL_FOLDER) + dpartName, nullptr);
}

void Dpart::bindModel(engine::GameObject* model) {
  if (engine::GameObject* parent = gameParentObject.get()) model->setParent(parent, true);
  dpartObject = model;
  dpartTrans = model->transform();
  // A fresh model does not yet wear the part's material. Clearing it lets the create hooks, which
  // test for null, give the model the brush material.
  material.reset();
  DpartParent* root = model->getComponent<DpartParent>();
  if (!root) {
    engine::Log::error("part model " + dpartName + " has no DpartParent on its root; one is added");
    root = model->addComponent<DpartParent>();
  }
  dpartParent = root;
  root->init(this);
  root->changeDpartChindrens([this](DpartChild& child) { child.init(this); });
  dpartChildCount = root->getChildrensCount();
}

// --- part-wide operations over the model's meshes ---

template <class Fn>
void Dpart::forEachChild(Fn&& fn) const {
  if (DpartParent* root = dpartParent.get()) root->changeDpartChindrens(fn);
}

void Dpart::setLayer(int layer) {
  forEachChild([layer](DpartChild& c) { c.gameObject()->setLayer(layer); });
}

void Dpart::setMaterial(MaterialPtr m) {
  // Null is ignored rather than applied, so the part keeps the material it has; callers such as
  // clone can pass on a missing brush material.
  if (!m) return;
  material = m;
  forEachChild([&m](DpartChild& c) { c.setMaterial(m); });
}

void Dpart::setColor(glm::vec4 c, int part) {
  if (part < 1 || part > 2) {
    engine::Log::error("setColor: colour slot " + std::to_string(part) + " is not 1 or 2");
    return;
  }
  // Slots count from 1 and the array from 0, so slot 2 is stored in color[1]. The value is kept
  // even if no mesh uses that slot, and syncMirrorTransform can still copy it to a partner.
  color[part - 1] = c;
  forEachChild([c, part](DpartChild& child) {
    if (child.changeColorPart == part) child.setColor(c);
  });
}

void Dpart::setOutline(bool enable) {
  forEachChild([enable](DpartChild& c) { c.setOutline(enable); });
}

void Dpart::closeCollider(bool isClose) {
  forEachChild([isClose](DpartChild& c) {
    if (c.isContainCollider) c.closeCollider(isClose);
  });
}

// Asks each mesh for its own nearest point and keeps the best of them. If no mesh has a collider,
// the result is the origin.
glm::vec3 Dpart::getColliderClosestPoint(glm::vec3 point) const {
  glm::vec3 best(0.0f);
  float bestDistance = std::numeric_limits<float>::infinity();
  forEachChild([&](DpartChild& c) {
    if (auto p = c.getColliderClosestPoint(point)) {
      glm::vec3 d = *p - point;
      // Squared distances order the same way as real ones and need no square root: offsets (3, 4,
      // 0) and (0, 0, 6) give 25 and 36, so the first wins. On a tie the earlier mesh stays.
      float distance = glm::dot(d, d);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = *p;
      }
    }
  });
  return best;
}

bool Dpart::isContainCoor(IPoint cell) const {
  bool found = false;
  forEachChild([&](DpartChild& c) {
    // The walk over the meshes has no early exit, so the flag skips further tests once one mesh
    // holds the cell.
    if (!found && c.isContainCollider && c.isContainCoor(cell)) found = true;
  });
  return found;
}

// --- accessors with logic ---

std::string Dpart::getMaterialName() const { return DpartMaterialsManager::nameOf(material); }

DpartParent* Dpart::getDpartParent() const { return dpartParent.get(); }

GroupDpart* Dpart::getGroupDpart() const { return groupDpart_.get(); }
void Dpart::setGroupDpart(GroupDpart* group) { groupDpart_ = group; }

void Dpart::copyTransform(const Dpart& copyedDpart) {
  engine::Transform* to = dpartTrans.get();
  engine::Transform* from = copyedDpart.dpartTrans.get();
  if (!to || !from) return;
  to->setLocalPosition(from->localPosition());
  to->setLocalRotation(from->localRotation());
  to->setLocalScale(from->localScale());
}

void Dpart::cancelMirrorDpart() {
  if (Dpart* partner = mirrorDpart.get()) {
    // Both ends are cleared together, so neither part goes on treating the other as its partner.
    partner->mirrorDpart.reset();
    mirrorDpart.reset();
  }
}

bool Dpart::isSelect() const {
  const Dpart* top = this;
  while (GroupDpart* g = top->getGroupDpart()) top = g;
  return top->isSelecting;
}

std::string Dpart::getBasicInformation() const {
  std::string table = isMod ? modInfo->name + ILang::getSelectedLangName() : "dpart";
  // A mod keeps names and descriptions in one table per language, so its description key needs the
  // ".info" suffix. Built-in parts use two tables and the same key in both.
  std::string infoTable = isMod ? table : "dpart-information";
  std::string infoKey = isMod ? dpartName + ".info" : dpartName;
  std::string nameText = ILang::get(dpartName, table);
  std::string info = ILang::get(infoKey, infoTable);
  // A lookup that returns its own key is taken as having no description, and the name is shown
  // alone.
  if (info == infoKey) return nameText;
  return nameText + "," + info;
}

// --- mirror ---

void Dpart::mirrorTransform(Dpart& mirroredDpart) {
  // The argument is the source here, and this part is the one moved and repainted.
  syncMirrorTransform(&mirroredDpart, this);
  mirrorDpart = &mirroredDpart;
  mirroredDpart.mirrorDpart = this;
}

// Copies the pose and look of org onto need, reflected in z: position (2, 1, 3) becomes (2, 1,
// -3). Either may be this part, but the scale rule and the group test are always taken from this
// one.
void Dpart::syncMirrorTransform(Dpart* org, Dpart* need) {
  if (!org || !need) return;
  engine::Transform* from = org->dpartTrans.get();
  engine::Transform* to = need->dpartTrans.get();
  if (!from || !to) return;
  glm::vec3 p = from->localPosition();
  glm::vec3 e = from->localEulerAngles();  // each in [0, 360)
  glm::vec3 s = from->localScale();
  to->setLocalPosition({p.x, p.y, -p.z});
  DpartParent* rule = dpartParent.get();
  if (!rule || rule->isMirrorCanNegativeScale) {
    // An exact reflection in the plane z = 0.
    to->setLocalEulerAngles({-e.x, -e.y, e.z});
    // A z reflection reverses turns about x and y and keeps those about z, so angles (10, 20, 30)
    // become (-10, -20, 30). The negative z scale supplies the flip itself, which no rotation can
    // make.
    to->setLocalScale({s.x, s.y, -s.z});
  } else {
    // Parts that must keep a positive scale are turned round instead.
    to->setLocalScale(s);
    to->setLocalEulerAngles({e.x, -e.y, e.z});
    // This turn is added to the rotation just set. Setting the angles after it would overwrite it.
    to->rotate(glm::vec3(0, 1, 0), 180.0f, engine::Space::World);
  }
  // A group passes on only its pose. For other parts, a source without a material leaves the
  // target's own in place, as setMaterial ignores null.
  if (!isGroupDpart()) {
    need->setMaterial(org->material);
    need->setColor(org->color[0], 1);
    need->setColor(org->color[1], 2);
  }
}

// --- Assembler selection hooks ---

void Dpart::onBuilderModeSelecting() {
  // The partner is brought back in step with this part's current pose and look each time this part
  // is selected.
  if (Dpart* partner = mirrorDpart.get()) syncMirrorTransform(this, partner);
  if (GroupDpart* group = getGroupDpart()) {
    DpartSelection* selection = DpartSelection::current();
    engine::GameObject* own = dpartObject.get();
    if (selection && own) {
      auto objects = selection->objects();
      for (auto& o : objects)
        if (o.get() == own) {
          o = group->getDpartObject();
          // The list is moved away here, so the loop must end at once; going on would walk a
          // vector that has given up its contents.
          selection->setObjects(std::move(objects));
          break;
        }
    }
  }
  DrawLinkedLine();
}

// Lowering the flag lets DrawLinkedLine run again at the next selection.
void Dpart::onBuilderModeUnSelecting() { drawArc = false; }

void Dpart::DrawLinkedLine() {
  if (drawArc) return;
  drawArc = true;
  DpartArcDrawer* drawer = DpartArcDrawer::instance();
  std::vector<DpartArcDrawer::Pair> pairs;
  engine::GameObject* own = dpartObject.get();
  if (!linkedUid.empty() && own) {
    if (engine::GameObject* root = engine::Runtime::current().findObject("3D DParts Map")) {
      for (DpartParent* other : root->getComponentsInChildren<DpartParent>(true)) {
        Dpart* part = other->getDpart();
        if (!part || !part->getDpartObject()) continue;
        // Links are stored as uids and resolved at drawing time, so a uid with no matching part
        // gives no pair, while one shared by two parts gives two.
        if (std::find(linkedUid.begin(), linkedUid.end(), part->uid) == linkedUid.end()) continue;
        // The linked part's own root, not the top of the scene tree it hangs in.
        pairs.emplace_back(own->transform()->position(), other->transform()->position());
      }
    }
  }
  if (drawer) {
    // An empty list is handed over too, so the drawer is also told when the selected part has no
    // links.
    drawer->setPairs(std::move(pairs));
    drawer->regenerate();
  }
}

// --- clone and create hooks ---

// The brush material new parts take ("normal" once the registry is made).
Dpart::MaterialPtr Dpart::brushMaterial() {
  auto& m = AttributeColor::selectedShareMaterialStatic;
  return m ? m->getMaterial() : nullptr;
}

// The copy gets its own uid and a newly built model. Pose, links and mirror partner are not
// carried over.
std::unique_ptr<Dpart> Dpart::clone(engine::GameObject* parentObject) const {
  auto copy = std::make_unique<Dpart>(dpartId, parentObject);
  // Must precede initDpart, since makeModel reads the key to find the imported mesh.
  copy->meshPoint = meshPoint;
  copy->initDpart(dpartName, attributeCardName, modInfo);
  // In the Assembler a copy takes the current brush's material and colours, not those of this
  // part. In other modes it starts with no material and zeroed colours.
  if (World::GameMode == World::GameMode_Assembler) {
    copy->setMaterial(brushMaterial());
    copy->setColor(AttributeColor::selectColors[0], 1);
    copy->setColor(AttributeColor::selectColors[1], 2);
  }
  return copy;
}

void Dpart::onBuilderModeCreate() {
  setLayer(DPART_LAYER);
  if (!material) setMaterial(brushMaterial());
}

void Dpart::onPoolerModeCreate() {
  setLayer(DPART_LAYER);
  // Differs from onBuilderModeCreate in leaving a group without a material.
  if (!material && !isGroupDpart()) setMaterial(brushMaterial());
}

Dpart::Json& Dpart::onBuilderModeSave(Json& writer, std::vector<std::string>& usedMeshPoints) const {
  return DpartRecord::writePart(*this, writer, usedMeshPoints);
}

void Dpart::onBuilderModeLoad(const Json& dpartData, DpartsEngine& dpartsEngine) {
  DpartRecord::readPart(*this, dpartData, dpartsEngine);
}

void Dpart::clear() {
  // Frees the uid at once instead of waiting for the destructor, whose own call then finds the
  // flag down and does nothing.
  unregisterUid();
  if (engine::GameObject* model = dpartObject.get()) engine::destroy(model);
}

}  // namespace game
