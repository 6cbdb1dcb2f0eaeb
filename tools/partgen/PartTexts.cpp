#include "PartTexts.h"
namespace partgen {
bool writePartTexts(const std::vector<CatalogueEntry>&, const std::filesystem::path&) { return true; }
}
