/*
 * Plays a clip on a device channel or, when no device is open, by the clock alone. play() stops
 * the old sound first and then sets either channel_ or silent_, not both; isPlaying() asks
 * whichever is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {
// Counts from 1, since the device takes owner 0 for nobody.
uint64_t nextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}
}  // namespace

AudioSource::AudioSource() : serial_(nextSerial()) {}

AudioSource::~AudioSource() { stop(); }

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice::instance().setVolume(channel_, serial_, effectiveVolume());
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  AudioDevice::instance().setVolume(channel_, serial_, effectiveVolume());
}

void AudioSource::play() {
  stop();
  if (!clip_ || !isActiveAndEnabled()) return;
  playingClip_ = clip_;
  AudioDevice& device = AudioDevice::instance();
  if (Mix_Chunk* chunk = clip_->chunk()) {
    channel_ = device.play(chunk, loop_, effectiveVolume(), serial_);
    if (channel_ >= 0) return;
  }
  // A clip that failed to decode on an open device ends here too, and isPlaying() stays false.
  if (device.isOpen()) return;  // a device without a free channel drops the sound
  silent_ = true;
  // Copied, so a later setLoop() or setClip() leaves the running sound alone.
  silentLoop_ = loop_;
  silentLength_ = clip_->length();
  silentStart_ = std::chrono::steady_clock::now();
}

void AudioSource::stop() {
  AudioDevice::instance().stop(channel_, serial_);
  channel_ = -1;
  silent_ = false;
  // Released only after the channel is halted, as the last reference frees the chunk.
  playingClip_.reset();
}

bool AudioSource::isPlaying() const {
  if (channel_ >= 0) return AudioDevice::instance().playing(channel_, serial_);
  if (!silent_) return false;
  if (silentLoop_) return true;
  std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - silentStart_;
  return elapsed.count() < silentLength_;
}

}  // namespace engine
