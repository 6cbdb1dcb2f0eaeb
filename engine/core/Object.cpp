/*
 * Keeps the slot table that turns handles into object pointers. Constructing an Object claims a
 * slot and destroying it frees the slot, so handles need no help from their owners. There is no
 * locking.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};
// Slot 0 stays empty so a zero HandleId is null.
std::vector<Slot>& slots() {
  // Built on first use, so it exists even for objects created during static initialization.
  static std::vector<Slot> table(1);
  return table;
}
std::vector<uint32_t>& freeSlots() {
  static std::vector<uint32_t> list;
  return list;
}
size_t live = 0;
}  // namespace

HandleId ObjectRegistry::add(Object* object) {
  auto& table = slots();
  uint32_t index;
  if (!freeSlots().empty()) {
    index = freeSlots().back();
    freeSlots().pop_back();
  } else {
    index = static_cast<uint32_t>(table.size());
    table.push_back({});
  }
  table[index].object = object;
  ++live;
  return {index, table[index].generation};
}

void ObjectRegistry::remove(HandleId id) {
  auto& table = slots();
  assert(id.index > 0 && id.index < table.size() && table[id.index].generation == id.generation);
  table[id.index].object = nullptr;
  // Makes old handles stale: after {5, 0} is removed, slot 5 is handed out again as {5, 1}, and
  // get({5, 0}) returns null.
  ++table[id.index].generation;
  freeSlots().push_back(id.index);
  --live;
}

Object* ObjectRegistry::get(HandleId id) {
  auto& table = slots();
  if (id.index == 0 || id.index >= table.size()) return nullptr;
  const Slot& slot = table[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::liveCount() { return live; }

Object::Object() : id_(ObjectRegistry::add(this)) {}
// Runs after the derived destructors, so the handle still resolves while they execute.
Object::~Object() { ObjectRegistry::remove(id_); }

}  // namespace engine
