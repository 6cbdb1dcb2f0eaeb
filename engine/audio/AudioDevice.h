// The process's one SDL_mixer device, opened on first use. Without a usable audio device it stays
// closed and every caller falls back to silent, timed playback, so game logic runs the same.
#pragma once
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioDevice {
 public:
  static AudioDevice& instance();
  ~AudioDevice();

  // Opens the device the first time it is asked; later calls return the same answer until
  // shutdown(). A failure is logged once.
  bool open();
  bool isOpen() const { return open_; }
  // Bumped on every successful open: chunks decoded for an earlier device are stale.
  uint32_t generation() const { return generation_; }
  // Stops every channel and closes the device; the next open() tries again.
  void shutdown();

  // Channel ownership: a source plays on a free channel and owns it until the channel is taken
  // by someone else, so a finished channel reused by another source never reads as ours.
  int play(Mix_Chunk* chunk, bool loop, float volume, uint64_t owner);
  bool playing(int channel, uint64_t owner) const;
  void stop(int channel, uint64_t owner);
  void setVolume(int channel, uint64_t owner, float volume);

  static constexpr int kChannels = 32;

 private:
  AudioDevice() = default;
  bool owns(int channel, uint64_t owner) const;

  bool open_ = false;
  bool tried_ = false;
  bool warnedFull_ = false;
  uint32_t generation_ = 0;
  std::vector<uint64_t> owners_;
};

}  // namespace engine
