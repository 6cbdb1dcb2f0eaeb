// DpartsEngine: the parts of one scene in a fixed array of slots; a stored part's slot index is
// its identifyId. The container owns its parts; parts a loader keeps out of the slots (imported
// meshes and groups of the sea scene) are owned here too, without a slot.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Dparts/Dpart.h"

namespace game {

class DpartsEngine {
 public:
  static DpartsEngine* instance;  // the container made last; null once it is gone
  static int Max_Dpart_Count;     // 1000

  explicit DpartsEngine(engine::GameObject* dpartParentObject);
  ~DpartsEngine();
  DpartsEngine(const DpartsEngine&) = delete;
  DpartsEngine& operator=(const DpartsEngine&) = delete;

  // Empties every slot without touching the parts (they stay, slotless).
  void clearDpartArr();
  // A clone of the part under the parts root, stored in the lowest free slot. Null, with a log
  // line, when no slot is free: then no clone is made.
  Dpart* createDPart(const Dpart& dpartStatic);
  // Stores the part in the lowest free slot and sets its identifyId. With no free slot the part
  // is cleared and dropped, and null comes back.
  Dpart* addDpartArr(std::unique_ptr<Dpart> dpart);
  // Keeps the part without a slot.
  Dpart* keepDpart(std::unique_ptr<Dpart> dpart);
  Dpart* createCopyDPart(const Dpart& dpart);
  Dpart* createMirrorDPart(Dpart& dpart);
  // Empties the part's slot and clears it. A part that is not in its slot is left alone.
  void deleteDpart(Dpart& dpart);
  void deleteDpart(int identifyId);
  // Empties the part's slot and hands the part over (a group takes its children); null when the
  // part is not in its slot.
  std::unique_ptr<Dpart> takeDpart(Dpart& dpart);
  // Clears every stored part and empties its slot, in slot order.
  void removeAllDpart();
  // The model objects of the stored parts in slot order, packed from index 0 of an array as long
  // as the container.
  std::vector<engine::GameObject*> getDpartsObjectArray() const;
  // The stored part in the lowest slot whose collider meshes hold the cell; null when none.
  Dpart* getDpart(IPoint coor) const;

  Dpart* getSlot(int index) const;
  // Number of stored parts.
  int storedCount() const;
  engine::GameObject* getDpartParentObject() const { return dpartParentObject.get(); }

  engine::Handle<engine::GameObject> dpartParentObject;

 private:
  int freeSlot() const;
  std::vector<std::unique_ptr<Dpart>> dpartArr;
  std::vector<std::unique_ptr<Dpart>> slotless_;
};

}  // namespace game
