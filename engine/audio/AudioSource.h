// A component that plays one clip at a time, once or looping, at a volume. Without an audio
// device it keeps the same state silently: a one-shot counts as playing for the clip's length.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Takes effect at the next play(); the current sound goes on.
  void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1, applied to a playing sound at once
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }  // takes effect at the next play()

  // Starts the clip from the beginning, replacing what this source was playing. Nothing happens
  // without a clip or while the source is disabled.
  void play();
  void stop();
  bool isPlaying() const;

  void onDisable() override { stop(); }

 private:
  float effectiveVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioClip> playingClip_;  // kept alive while its chunk plays
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  uint64_t serial_;
  int channel_ = -1;
  // Silent playback: what is playing and since when, by the wall clock as a device would.
  bool silent_ = false;
  bool silentLoop_ = false;
  float silentLength_ = 0.0f;
  std::chrono::steady_clock::time_point silentStart_;
};

}  // namespace engine
