// Document fields of AudioSource; "clip" is a sound resource path as AudioClips loads it.
#include "engine/EngineComponentTypes.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

void readAudioSource(AudioSource& a, FieldReader& r) {
  r.readWith<std::string>("clip", [&](const std::string& path) {
    if (auto clip = AudioClips::load(path))
      a.setClip(std::move(clip));
    else
      r.error("clip", "no sound clip '" + path + "'");
  });
  r.readWith<bool>("loop", [&](bool b) { a.setLoop(b); });
  r.readWith<float>("volume", [&](float v) { a.setVolume(v); });
  r.readWith<bool>("mute", [&](bool b) { a.setMute(b); });
}

}  // namespace

void registerAudioComponents() { ComponentTypes::add<AudioSource>("AudioSource", readAudioSource); }

}  // namespace engine
