/*
 * Turns WAV bytes into a shared clip and, on demand, into an SDL_mixer chunk. Both factories end
 * in fromWav, which decodes once to prove the bytes readable and measure them, then drops the
 * samples and keeps the encoded bytes. chunk() decodes those bytes for the open device and reuses
 * the result until the device's generation changes.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// WAV numbers are stored low byte first whatever the host's order: 0x1234 becomes 34 12. Higher
// bits of v are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
// The array holds four characters and the closing zero, which is not written.
void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> AudioClip::encodeWav(std::span<const int16_t> samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t rate = static_cast<uint32_t>(sampleRate);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // This size leaves out the 8 bytes up to and including itself: three samples are 6 data bytes,
  // so 42 here in a file of 50.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  put32(out, rate * 2);  // bytes per second
  put16(out, 2);         // block align
  put16(out, 16);        // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
  return out;
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::string name, std::vector<uint8_t> bytes) {
  // SDL reads the header without an open device, so lengths are known in silent runs too.
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // SDL reads the vector in place, so bytes may be moved only after loading. The 1 passed below
  // makes SDL close rw, also on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    Log::error("audio: \"" + name + "\" is not a readable WAV file: " + SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  // For 16-bit mono at 44100 Hz a frame is 2 bytes, so 88200 decoded bytes last one second.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  float seconds = frameBytes > 0 && spec.freq > 0
                      ? static_cast<float>(length) / static_cast<float>(frameBytes * spec.freq)
                      : 0.0f;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes), seconds));
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::span<const int16_t> samples,
                                                  int sampleRate) {
  if (sampleRate <= 0) {
    Log::error("audio: clip \"" + name + "\" needs a positive sample rate");
    return nullptr;
  }
  return fromWav(std::move(name), encodeWav(samples, sampleRate));
}

AudioClip::AudioClip(std::string name, std::vector<uint8_t> bytes, float length)
    : name_(std::move(name)), bytes_(std::move(bytes)), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // halts any channel still playing it
}

Mix_Chunk* AudioClip::chunk() {
  AudioDevice& device = AudioDevice::instance();
  if (!device.open()) return nullptr;
  if (chunk_ && chunkGeneration_ == device.generation()) return chunk_;
  if (chunk_) Mix_FreeChunk(chunk_);  // decoded for a device that has since closed
  chunk_ = nullptr;
  // A failed decode is remembered for the clip's life, so it is logged once and not tried again,
  // even on a reopened device.
  if (decodeFailed_) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    decodeFailed_ = true;
    Log::error("audio: cannot decode \"" + name_ + "\": " + Mix_GetError());
    return nullptr;
  }
  chunkGeneration_ = device.generation();
  return chunk_;
}

}  // namespace engine
