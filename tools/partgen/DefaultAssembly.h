// The default assembly "Pooler/submarine": a small submarine (pressure hull, bow and tail, sail,
// periscope, screw, rudders and planes) written as a part record set, used when no assembly is
// stored.
#pragma once
#include <filesystem>

namespace partgen {

bool writeDefaultAssembly(const std::filesystem::path& file);

}  // namespace partgen
