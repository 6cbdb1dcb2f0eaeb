// Plays the two engine loops of the sea scene at the levels the engines ask for
// (PoolerEngineSound): both start silent with the scene, and every frame take that frame's
// clamped levels, which then fade unless an engine raises them again.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PoolerEngineSoundPlayer : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> dieselEngineAudioSource;   // combustion engines
  engine::Handle<engine::AudioSource> electorEngineAudioSource;  // electric engines

  void start() override;
  void update() override;
};

}  // namespace game
