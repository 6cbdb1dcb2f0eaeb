/*
 * Binds AssImportObj to its type name, then installs the ImportStringDict finder, so one call
 * makes both registrations.
 */
#include "game/Assembler/ObjImport/ObjImportTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/Assembler/ObjImport/AssImportObj.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"

namespace game {

void registerObjImport() {
  engine::ComponentTypes::add<AssImportObj>("AssImportObj");
  ImportStringDict::installFinder();
}

}  // namespace game
