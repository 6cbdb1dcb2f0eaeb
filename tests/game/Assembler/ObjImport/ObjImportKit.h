// Shared by the mesh import tests: an empty mesh dictionary with the part model's finder pointed
// at it for the test's life, the OBJ fixtures, and a mesh text with its key.
#pragma once
#include <fstream>
#include <string>

#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/support/TestPaths.h"

namespace objimport_test {

struct MeshDictionary {
  MeshDictionary() {
    game::ImportStringDict::clear();
    game::ImportStringDict::installFinder();
  }
  ~MeshDictionary() { game::ImportStringDict::clear(); }
};

// A cylinder written by another modelling program (tests/fixtures/obj/LICENSE.txt).
inline std::string blenderCylinder() {
  return std::string(testing_support::fixturesDir()) + "/obj/empty_mat.obj";
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A small triangle's mesh text, and the "import_mesh_dict" member holding it under its key.
inline const std::string kTriangleText =
    "V:0.0000,0.0000,0.0000;1.0000,0.0000,0.0000;0.0000,1.0000,0.0000\nT:0,2,1\n";
inline std::string triangleKey() { return game::ISecretLoad::StringMD5(kTriangleText); }

}  // namespace objimport_test
