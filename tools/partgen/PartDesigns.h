// The designs of the built-in part templates by catalogue name.
#pragma once
#include <string>

#include "PartShapes.h"

namespace partgen {

// Null for a name without a design.
const PartDesign* findDesign(const std::string& name);

}  // namespace partgen

namespace partgen {

// One catalogue slot with its design.
struct CatalogueEntry {
  int id;
  std::string name;
  std::string card;
  const PartDesign* design;
};

}  // namespace partgen
