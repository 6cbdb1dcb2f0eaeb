/*
 * Turns the stored ship entries of a career into objects at sea and back into entries for the
 * save. loadWorldShipInfo() instantiates the template and gives each entry to OnLoaded(); start()
 * then lists the ship in run().shipPreloads, which entries() reads. update() calls
 * instanceGameObject() once the submarine is near, and that starts build(), a routine spread over
 * many frames. Two flags mark the progress: isInstance means the build was decided and must not
 * start again, built_ that it has ended and the transform can be trusted as the ship's pose. The
 * click handlers reach the ship through handles, as it may be gone when they run.
 */
#include "game/Pooler/Career/ShipPreload.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/effects/Outline.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GameSetting.h"
#include "game/LoadingScene/AsyncLoadScene.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/LowBuoyancy.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

bool ShipPreload::loadWorldShipInfo() {
  if (!GameSetting::isCareer) return false;
  if (engine::Resources::fileFor(kTemplate, engine::ResourceKind::Json).empty()) {
    Log::input().warn(std::string("no parked-ship template \"") + kTemplate + "\": no parked ships");
    return false;
  }
  // The optional name tells the loader which ship is being driven; without IS_Form_StationCenter
  // there is none to leave out.
  const std::vector<ShipEntry> stored = ISecretLoad::loadWorldShipInfo(
      Pooler::IS_Form_StationCenter ? std::optional(Pooler::FromShip_AssName) : std::nullopt);
  for (const ShipEntry& e : stored)
    if (engine::GameObject* ship = engine::instantiate(kTemplate))
      if (ShipPreload* preload = ship->getComponent<ShipPreload>()) preload->OnLoaded(e);
  // True means the list was processed, even when it held no ships.
  return true;
}

std::vector<ShipEntry> ShipPreload::entries() {
  std::vector<ShipEntry> out;
  // A destroyed ship can still be listed for a while, so both dead handles and objects marked for
  // destruction are passed over; otherwise a ship just deleted would be written back by the next
  // save.
  for (const engine::Handle<ShipPreload>& h : run().shipPreloads)
    if (const ShipPreload* ship = h.get(); ship && !ship->gameObject()->isDestroying())
      out.push_back(ship->entry());
  return out;
}

ShipPreload::ShipPreload() = default;
ShipPreload::~ShipPreload() = default;

// Copies the entry into the fields and poses the object. position and eulerAngle keep this
// recorded pose from here on: build() returns the ship to it and onButton1Click() hands it over.
void ShipPreload::OnLoaded(const ShipEntry& e) {
  realName = e.realName;
  shipName = e.shipName;
  assName = e.assName;
  tonnage = e.tonnage;
  mass = e.mass;
  massCenter = e.massCenter;
  // An entry without an offset gets 0, and entry() then writes that 0 as a plain value.
  shipOffsetY = e.shipOffsetY.value_or(0.0f);
  isDel = e.isDel;
  position = e.pos;
  eulerAngle = e.rot;
  gameObject()->setName("preload ship(" + realName + ")");
  transform()->setPosition(position);
  transform()->setEulerAngles(eulerAngle);
}

ShipEntry ShipPreload::entry() const {
  ShipEntry e{.realName = realName,
              .shipName = shipName,
              .assName = assName,
              .pos = position,
              .rot = eulerAngle,
              .tonnage = tonnage,
              .mass = mass,
              .massCenter = massCenter,
              .shipOffsetY = shipOffsetY,
              .isDel = isDel};
  // Once built, the ship is a free body and may have drifted, so the live pose replaces the
  // recorded one. Before that the transform may stand at the origin in the middle of a build.
  if (built_) {
    e.pos = transform()->position();
    e.rot = transform()->eulerAngles();
  }
  return e;
}

void ShipPreload::start() {
  run().shipPreloads.emplace_back(this);
  icon3D = gameObject()->getComponent<Icon3D>();
  distance = kBuildDistance;
  // A random start from 0 to 80 spreads the distance checks of many ships over different frames. A
  // ship starting at 80 first measures on its 22nd update, one starting at 0 on its 102nd.
  interval_time = static_cast<int>(SeaRun::current().random->value() * 80.0f);
}

void ShipPreload::update() {
  if (interval_time > kCheckFrames) {
    if (const MainSubmarine* sub = MainSubmarine::instance.get())
      if (glm::distance(sub->transform()->position(), transform()->position()) < distance)
        instanceGameObject();
    // The increment below follows at once, so the count restarts at 1 and reaches 101 again after
    // 100 updates; the check falls on the 101st.
    interval_time = 0;
  }
  ++interval_time;
}

void ShipPreload::onDestroy() { std::erase(run().shipPreloads, engine::Handle<ShipPreload>(this)); }

// Runs at most once to its end per ship: update() keeps calling it while the submarine is near,
// and isInstance turns the later calls away.
void ShipPreload::instanceGameObject() {
  if (isInstance) return;
  if (Pooler::IS_Form_StationCenter && Pooler::FromShip_AssName == assName) {
    // The ship being driven is the main submarine.
    engine::destroy(gameObject());
    return;
  }
  // An assembly that cannot be read leaves the ship where it lies, without parts.
  std::optional<std::string> text = ISecretLoad::readWithVerifyMd5(assName);
  // Starts as a failure so that an unreadable record and a failed parse share the one branch
  // below.
  ShipFileResult<AssemblyFile> file =
      ShipFileResult<AssemblyFile>::fail(ShipFileStatus::Missing, "no record");
  if (text) file = AssemblyFile::parse(*text);
  if (!file) {
    Log::input().warn("parked ship \"" + realName + "\": its assembly \"" + assName + "\" cannot be read (" +
                      file.message + "); it stays without parts");
  } else {
    // Only an assembly that is truly empty takes the default one. If records were skipped, the
    // file did hold parts, and the ship is not replaced by another design.
    if (file.value->dparts.empty() && file.value->skippedRecords == 0)
      if (std::optional<std::string> fallback = Pooler::defaultAssemblyText())
        if (ShipFileResult<AssemblyFile> def = AssemblyFile::parse(*fallback)) file = std::move(def);
    engine::startRoutine(this, build(std::move(*file.value)));
  }
  // Added even when the assembly could not be read, then switched off until the ship is tapped.
  outline = gameObject()->addComponent<engine::Outline>(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), 5.0f);
  showOutline(false);
  // Also set after a failed read, so the file is not read again at every distance check. built_
  // stays false in that case and entry() keeps writing the recorded pose.
  isInstance = true;
}

engine::Routine ShipPreload::build(AssemblyFile assembly) {
  engine::Transform* self = transform();
  // Parts are made and centered with the root at the origin without rotation; the recorded pose
  // comes back only after centerOnChildrens().
  self->setPosition(glm::vec3(0.0f));
  self->setEulerAngles(glm::vec3(0.0f));
  dpartsEngine_ = std::make_unique<DpartsEngine>(gameObject());
  dpartsEngine_->clearDpartArr();
  ImportStringDict::deserializeMeshDict(assembly.importMeshDict);
  auto* body = gameObject()->addComponent<engine::Rigidbody>();
  body->setKinematic(true);  // held while its parts are made
  for (size_t i = 0; i < assembly.dparts.size(); ++i) {
    if (Dpart* part = DpartRecord::createDpartFromRecord(assembly.dparts[i], static_cast<int>(i),
                                                         gameObject(), *dpartsEngine_, false))
      part->onPoolerModeCreate();
    // One part per frame keeps a large ship from stalling the sea: 300 records take 300 frames,
    // including those that yield no part.
    co_await engine::nextFrame();
  }
  body->setUseGravity(false);
  body->setMass(mass * 100.0f);
  body->setDrag(20.0f);
  body->setCenterOfMass(massCenter);
  body->setContinuousCollision(true);
  IUtils::centerOnChildrens(gameObject());
  // The pose is restored while the body is still kinematic, so physics takes over only with the
  // ship in its place.
  self->setPosition(position);
  self->setEulerAngles(eulerAngle);
  body->setKinematic(false);
  auto* floater = gameObject()->addComponent<LowBuoyancy>();
  // The float center lies at height 0 above or below the center of mass, sharing its x and z: a
  // massCenter of (1, -2, 3) gives (1, 0, 3).
  floater->l_floatCenter = glm::vec3(massCenter.x, 0.0f, massCenter.z);
  floater->tonnage = tonnage;
  SetAllDescendantsToSelfShipTag();
  // Last on purpose: from here entry() reads the transform, which stood at the origin until the
  // pose was restored.
  built_ = true;
}

// Walks the tree with an explicit stack, the root included. It must run after the parts exist,
// since objects added later would not get the tag or the layer.
void ShipPreload::SetAllDescendantsToSelfShipTag() {
  std::vector<engine::GameObject*> open{gameObject()};
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    o->setTag(kTag);
    for (int i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
  }
  // The sea's 3D tap casts against this layer only.
  IUtils::changeLayerWithChildrens(gameObject(), kTapLayer);
}

void ShipPreload::showOutline(bool on) {
  // Does nothing before instanceGameObject() has added the outline.
  if (engine::Outline* o = outline.get()) o->setEnabled(on);
}

void ShipPreload::onPoolerClick() {
  PoolerCustomButton* panel = PoolerCustomButton::instance.get();
  if (!panel) return Log::input().warn("parked ship: no context button in the sea scene");
  engine::Handle<ShipPreload> self(this);
  // Wraps a member function in a callback that looks the ship up when pressed, so a button left
  // open after the ship is gone does nothing.
  auto call = [self](void (ShipPreload::*fn)()) {
    return [self, fn] {
      if (ShipPreload* s = self.get()) (s->*fn)();
    };
  };
  panel->initialized(*this, kDriveKey, call(&ShipPreload::onButton1Click), call(&ShipPreload::onDeleteClick),
                     call(&ShipPreload::onCancelClick));
  panel->show(true);
  showOutline(true);
}

void ShipPreload::onButton1Click() {
  Pooler* pooler = Pooler::instance.get();
  if (!pooler) return Log::input().warn("parked ship: no sea controller to board from");
  // The values read when the sea was loaded: where the ship lay.
  const std::string name = realName, ship = shipName, ass = assName;
  const glm::vec3 pos = position, rot = eulerAngle;
  engine::Handle<Pooler> sea(pooler);
  pooler->exitScene(AsyncLoadScene::kSceneName, [sea, name, ship, ass, pos, rot] {
    // The worker is joined: the save reads cells no other thread touches.
    if (Pooler* p = sea.get()) p->savePoolerData(false);
    // These statics change only after the save, which therefore still runs with the values of the
    // current trip. They carry the chosen ship's name, assembly and pose into the next sea.
    World::mapName = name;
    Pooler::FromShip_ShipName = ship;
    Pooler::FromShip_AssName = ass;
    Pooler::FromShip_Position = pos;
    Pooler::FromShip_EulerAngle = rot;
    Pooler::IS_Form_StationCenter = true;
    AsyncLoadScene::chooseLoadingSprite();
    World::nextSceneName = Pooler::curScenceName;
  });
}

void ShipPreload::onDeleteClick() {
  Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
  if (!box) return Log::input().warn("parked ship: no question box; not deleted");
  engine::Handle<ShipPreload> self(this);
  box->show(ILang::get(kDeleteQuestionKey),
            [self] {
              if (ShipPreload* s = self.get()) s->onDeleteConfirmButtonClick();
            },
            {});
}

// Hides the panel and clears its callbacks too, as they were made for this ship.
void ShipPreload::onDeleteConfirmButtonClick() {
  showOutline(false);
  engine::destroy(gameObject());
  if (PoolerCustomButton* panel = PoolerCustomButton::instance.get()) {
    panel->show(false);
    panel->setClickCallNull();
  }
}

void ShipPreload::onCancelClick() { showOutline(false); }

}  // namespace game
