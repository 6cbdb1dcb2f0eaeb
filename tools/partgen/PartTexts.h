// The display texts of the parts: names (table "dpart") and descriptions (table
// "dpart-information") in English, German and Chinese, keyed by template name.
#pragma once
#include <filesystem>
#include <vector>

#include "PartDesigns.h"

namespace partgen {

// Writes Lang/<ENG|de|zh_CHS>/dpart.txt and dpart-information.txt; false when a part has no text.
bool writePartTexts(const std::vector<CatalogueEntry>& parts, const std::filesystem::path& langFolder);

}  // namespace partgen
