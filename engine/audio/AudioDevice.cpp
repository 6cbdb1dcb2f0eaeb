/*
 * Opens the mixer at most once per shutdown and lends its channels to sources. play() notes the
 * owner's number for the channel it got, and later calls check it through owns(), so a source with
 * an outdated channel number changes nothing. The generation is not reset by shutdown(), which is
 * how clips notice a reopened device.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest step: with SDL_mixer's maximum of 128, 0.7 gives 89.6 and so
// 90.
int mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

AudioDevice& AudioDevice::instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::~AudioDevice() { shutdown(); }

bool AudioDevice::open() {
  // tried_ also remembers a failure, so a machine without sound is not probed again for each clip.
  if (open_ || tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("audio: no audio subsystem, sound stays silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::warning(std::string("audio: no audio device, sound stays silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // One entry per mixer channel, so a channel number below kChannels is a valid index.
  owners_.assign(kChannels, 0);
  open_ = true;
  ++generation_;
  return true;
}

void AudioDevice::shutdown() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
  tried_ = false;
  warnedFull_ = false;
  owners_.clear();
}

int AudioDevice::play(Mix_Chunk* chunk, bool loop, float volume, uint64_t owner) {
  if (!open_ || !chunk) return -1;
  // The first -1 asks for any free channel; as a loop count, -1 repeats forever and 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    if (!warnedFull_) Log::warning(std::string("audio: no free channel: ") + Mix_GetError());
    warnedFull_ = true;
    return -1;
  }
  owners_[static_cast<size_t>(channel)] = owner;
  Mix_Volume(channel, mixVolume(volume));
  return channel;
}

bool AudioDevice::owns(int channel, uint64_t owner) const {
  // 0 marks a channel given up by stop(), so it can't serve as an owner.
  return open_ && channel >= 0 && channel < kChannels && owner != 0 &&
         owners_[static_cast<size_t>(channel)] == owner;
}

bool AudioDevice::playing(int channel, uint64_t owner) const {
  return owns(channel, owner) && Mix_Playing(channel) != 0;
}

void AudioDevice::stop(int channel, uint64_t owner) {
  if (!owns(channel, owner)) return;
  Mix_HaltChannel(channel);
  owners_[static_cast<size_t>(channel)] = 0;
}

void AudioDevice::setVolume(int channel, uint64_t owner, float volume) {
  if (owns(channel, owner)) Mix_Volume(channel, mixVolume(volume));
}

}  // namespace engine
