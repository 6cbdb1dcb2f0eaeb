// Off-screen pictures of the part templates: one icon per part ("dparts/icon/" + name) and the
// labelled overview of all parts.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PartDesigns.h"

namespace partgen {

// Renders each template as built from resources; false (with a message) without a GL context.
bool renderPictures(const std::vector<CatalogueEntry>& parts, const std::filesystem::path& iconFolder,
                    const std::filesystem::path& overview);

// One part at 500 x 400 into a file: for looking at a design while working on it.
bool renderPreview(const CatalogueEntry& part, const std::filesystem::path& file);

// The default assembly as loaded from its record set, into a file.
bool renderAssemblyPreview(const std::string& resource, const std::filesystem::path& file);

}  // namespace partgen
