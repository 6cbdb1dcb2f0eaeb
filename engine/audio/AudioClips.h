// Clips loaded from the built-in resources by path ("sounds/blocks/button"), cached by path.
// The extension may be left out (".wav" is tried), and letter case need not match the files.
#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  // The cached clip, or null with an error logged when no readable file has that path.
  static std::shared_ptr<AudioClip> load(std::string_view path);
  // Drops the cache; clips still held by sources live on.
  static void clear();
};

}  // namespace engine
