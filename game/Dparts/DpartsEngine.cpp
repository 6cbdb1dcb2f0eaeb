/*
 * Keeps a scene's parts in a fixed row of slots, where a slot is free exactly when its pointer is
 * null. Additions go through freeSlot(), which picks the lowest gap, and the chosen index becomes
 * the part's identifyId. Removal trusts that id only after checking that the slot really holds the
 * same object. Parts kept without a slot live in a second list, which the slot searches, counts
 * and deletions never look at.
 */
#include "game/Dparts/DpartsEngine.h"

#include "engine/core/Log.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/World.h"

namespace game {

DpartsEngine* DpartsEngine::instance = nullptr;
// Read when a container is constructed to size its slots, so a later change does not resize one
// that already exists.
int DpartsEngine::Max_Dpart_Count = 1000;

DpartsEngine::DpartsEngine(engine::GameObject* parentObject)
    : dpartParentObject(parentObject), dpartArr(static_cast<size_t>(Max_Dpart_Count)) {
  instance = this;
}

// A newer container may have taken over instance, so it is reset only while it still points here.
DpartsEngine::~DpartsEngine() {
  if (instance == this) instance = nullptr;
}

// A moved-from unique_ptr is null, which is what frees the slot. The parts keep their old
// identifyId, so deleteDpart and takeDpart no longer match them.
void DpartsEngine::clearDpartArr() {
  for (auto& slot : dpartArr)
    if (slot) slotless_.push_back(std::move(slot));
}

int DpartsEngine::freeSlot() const {
  for (size_t i = 0; i < dpartArr.size(); ++i)
    if (!dpartArr[i]) return static_cast<int>(i);
  return -1;
}

Dpart* DpartsEngine::createDPart(const Dpart& dpartStatic) {
  // Checked before cloning, so a full container costs no model objects.
  if (freeSlot() < 0) {
    engine::Log::error("part container is full (" + std::to_string(Max_Dpart_Count) +
                       " parts): no slot for " + dpartStatic.getName());
    return nullptr;
  }
  return addDpartArr(dpartStatic.clone(dpartParentObject.get()));
}

Dpart* DpartsEngine::addDpartArr(std::unique_ptr<Dpart> dpart) {
  if (!dpart) return nullptr;
  int slot = freeSlot();
  if (slot < 0) {
    engine::Log::error("part container is full (" + std::to_string(Max_Dpart_Count) +
                       " parts): no slot for " + dpart->getName());
    dpart->clear();
    return nullptr;
  }
  dpart->setIdentifyId(slot);
  dpartArr[slot] = std::move(dpart);
  return dpartArr[slot].get();
}

Dpart* DpartsEngine::keepDpart(std::unique_ptr<Dpart> dpart) {
  if (!dpart) return nullptr;
  // Growing the list moves only the owning pointers, so part addresses handed out earlier stay
  // valid.
  slotless_.push_back(std::move(dpart));
  return slotless_.back().get();
}

Dpart* DpartsEngine::createCopyDPart(const Dpart& dpart) {
  Dpart* copy = createDPart(dpart);
  if (copy) copy->copyTransform(dpart);
  return copy;
}

Dpart* DpartsEngine::createMirrorDPart(Dpart& dpart) {
  Dpart* copy = createDPart(dpart);
  if (copy) copy->mirrorTransform(dpart);
  return copy;
}

void DpartsEngine::deleteDpart(Dpart& dpart) {
  int id = dpart.getIdentifyId();
  if (id < 0 || id >= static_cast<int>(dpartArr.size()) || dpartArr[id].get() != &dpart) {
    // Its identifyId names another part's slot (or none): that slot stays.
    engine::Log::error("deleteDpart: " + dpart.getName() + " is not stored in slot " + std::to_string(id));
    return;
  }
  deleteDpart(id);
}

void DpartsEngine::deleteDpart(int identifyId) {
  if (identifyId < 0 || identifyId >= static_cast<int>(dpartArr.size()) || !dpartArr[identifyId]) return;
  // The slot is already empty while clear() runs, and the part is destroyed on return, so
  // references to it end here.
  std::unique_ptr<Dpart> part = std::move(dpartArr[identifyId]);
  part->clear();
}

std::unique_ptr<Dpart> DpartsEngine::takeDpart(Dpart& dpart) {
  const int id = dpart.getIdentifyId();
  if (id < 0 || id >= static_cast<int>(dpartArr.size()) || dpartArr[id].get() != &dpart) return nullptr;
  // Only ownership moves: the part is not cleared and keeps its address and its old identifyId.
  return std::move(dpartArr[id]);
}

void DpartsEngine::removeAllDpart() {
  for (auto& slot : dpartArr)
    if (slot) {
      std::unique_ptr<Dpart> part = std::move(slot);
      part->clear();
    }
  if (World::GameMode == World::GameMode_Assembler)
    if (DpartSelection* selection = DpartSelection::current()) selection->setObjects({});
}

std::vector<engine::GameObject*> DpartsEngine::getDpartsObjectArray() const {
  // With slots 0 and 2 filled out of 1000, entries 0 and 1 are set and the other 998 stay null, so
  // an index here is not an identifyId.
  std::vector<engine::GameObject*> out(dpartArr.size(), nullptr);
  size_t n = 0;
  for (auto& slot : dpartArr)
    if (slot) out[n++] = slot->getDpartObject();
  return out;
}

Dpart* DpartsEngine::getSlot(int index) const {
  if (index < 0 || index >= static_cast<int>(dpartArr.size())) return nullptr;
  return dpartArr[index].get();
}

int DpartsEngine::storedCount() const {
  int n = 0;
  for (auto& slot : dpartArr) n += slot != nullptr;
  return n;
}

Dpart* DpartsEngine::getDpart(IPoint coor) const {
  for (auto& slot : dpartArr)
    if (slot && slot->isContainCoor(coor)) return slot.get();
  return nullptr;
}

}  // namespace game
