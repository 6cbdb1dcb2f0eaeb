// A sound clip: the encoded file bytes (WAV) and its length, decoded for the device on first
// play. Clips are shared: the cache and every source that plays one hold it.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // Null, with an error logged, when the bytes are not a WAV file SDL can read.
  static std::shared_ptr<AudioClip> fromWav(std::string name, std::vector<uint8_t> bytes);
  // 16-bit mono samples, e.g. a clip synthesized at run time.
  static std::shared_ptr<AudioClip> fromSamples(std::string name, std::span<const int16_t> samples,
                                                int sampleRate);
  // The bytes of a 16-bit mono PCM WAV file.
  static std::vector<uint8_t> encodeWav(std::span<const int16_t> samples, int sampleRate);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  // Decoded for the open device; null when there is none or decoding failed.
  Mix_Chunk* chunk();

 private:
  AudioClip(std::string name, std::vector<uint8_t> bytes, float length);

  std::string name_;
  std::vector<uint8_t> bytes_;
  float length_ = 0.0f;
  Mix_Chunk* chunk_ = nullptr;
  uint32_t chunkGeneration_ = 0;
  bool decodeFailed_ = false;
};

}  // namespace engine
