/*
 * Keeps two looping audio sources running from the start and changes only their volume each frame,
 * skipping a source that is not set.
 */
#include "game/Pooler/3D/PoolerEngineSoundPlayer.h"

#include "game/Blocks/Machines/PoolerEngineSound.h"

namespace game {

void PoolerEngineSoundPlayer::start() {
  PoolerEngineSound::start();
  for (engine::AudioSource* s : {dieselEngineAudioSource.get(), electorEngineAudioSource.get()})
    if (s) {
      s->setLoop(true);
      // Zero before play, so neither loop is heard until update sets its level.
      s->setVolume(0.0f);
      s->play();
    }
}

void PoolerEngineSoundPlayer::update() {
  const PoolerEngineSound::Volumes v = PoolerEngineSound::frame();
  if (engine::AudioSource* s = dieselEngineAudioSource.get()) s->setVolume(v.diesel);
  if (engine::AudioSource* s = electorEngineAudioSource.get()) s->setVolume(v.elector);
}

}  // namespace game
