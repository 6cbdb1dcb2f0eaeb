// Registers the import button with the document builder and lets the part model find imported
// meshes in the mesh dictionary. Run once at start-up, before any scene loads.
#pragma once

namespace game {

void registerObjImport();

}  // namespace game
