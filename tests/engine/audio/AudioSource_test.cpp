#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {
// A sine beep of `seconds` at 22050 Hz.
std::shared_ptr<AudioClip> beep(float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
  return AudioClip::fromSamples("beep", samples, 22050);
}

// Polls until `done` or a second and a half of wall time have passed.
template <class Fn>
bool eventually(Fn done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// Sources on the dummy driver (the test environment sets SDL_AUDIODRIVER=dummy), or, with
// `deviceless`, on a driver that does not exist, so the device cannot open.
class AudioTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    savedDriver_ = driver ? driver : "";
    AudioDevice::instance().shutdown();
    if (GetParam()) setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  }
  void TearDown() override {
    AudioDevice::instance().shutdown();
    if (savedDriver_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
  }
  AudioSource* source(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = GameObject::create("Sound")->addComponent<AudioSource>();
    s->setClip(std::move(clip));
    s->setLoop(loop);
    return s;
  }

  Runtime rt;
  LogCapture log;

 private:
  std::string savedDriver_;
};
}  // namespace

TEST_P(AudioTest, DeviceOpensOnlyWhereThereIsOne) {
  EXPECT_EQ(AudioDevice::instance().open(), !GetParam());
  EXPECT_EQ(log.contains("no audio", LogLevel::Warning), GetParam());
}

TEST_P(AudioTest, OneShotPlaysForItsLengthThenStops) {
  auto clip = beep(0.08f);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.08f, 1e-3f);
  AudioSource* s = source(clip);
  EXPECT_FALSE(s->isPlaying());
  s->play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(eventually([&] { return !s->isPlaying(); }));
}

TEST_P(AudioTest, LoopPlaysOnUntilStopped) {
  AudioSource* s = source(beep(0.03f), true);
  s->play();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, SourcesAreIndependent) {
  AudioSource* a = source(beep(0.02f), true);
  AudioSource* b = source(beep(0.02f), true);
  a->play();
  b->play();
  a->stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  // A finished one-shot's channel reused by another source never reads as the first's.
  AudioSource* once = source(beep(0.02f));
  once->play();
  ASSERT_TRUE(eventually([&] { return !once->isPlaying(); }));
  a->play();
  EXPECT_FALSE(once->isPlaying());
}

TEST_P(AudioTest, DisablingOrDestroyingStopsTheSound) {
  AudioSource* s = source(beep(0.02f), true);
  s->play();
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->play();  // refused while disabled
  EXPECT_FALSE(s->isPlaying());
  s->setEnabled(true);
  s->play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(destroyImmediate(s->gameObject()));
  if (!GetParam()) {
    // Nothing of the source's is left on the device: every channel is free again.
    EXPECT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
  }
}

TEST_P(AudioTest, VolumeAndMuteAreKept) {
  AudioSource* s = source(beep(0.02f), true);
  s->setVolume(1.7f);
  EXPECT_EQ(s->volume(), 1.0f);
  s->setVolume(-1);
  EXPECT_EQ(s->volume(), 0.0f);
  s->setVolume(0.5f);
  s->play();
  s->setMute(true);
  EXPECT_TRUE(s->mute());
  EXPECT_TRUE(s->isPlaying());  // a muted source still plays, silently
  EXPECT_EQ(s->volume(), 0.5f);
}

TEST_P(AudioTest, NoClipMeansNothingPlays) {
  AudioSource* s = source(nullptr);
  s->play();
  EXPECT_FALSE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NoDevice" : "DummyDevice"; });

TEST(AudioClips, LoadByResourcePathIgnoringExtensionAndCase) {
  TempDir dir(false);
  std::filesystem::create_directories(dir.path() / "sounds" / "blocks");
  std::vector<int16_t> samples(2205, 1000);
  auto bytes = AudioClip::encodeWav(samples, 22050);
  std::ofstream(dir.path() / "sounds" / "blocks" / "button.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream(dir.path() / "sounds" / "broken.wav") << "not a sound";
  platform::setResourcesPath(dir.path());
  AudioClips::clear();
  LogCapture log;

  auto clip = AudioClips::load("sounds/blocks/button");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
  EXPECT_EQ(AudioClips::load("sounds/blocks/button"), clip);  // cached
  EXPECT_TRUE(AudioClips::load("Sounds/Blocks/button.wav"));
  EXPECT_EQ(log.count(LogLevel::Error), 0);

  EXPECT_FALSE(AudioClips::load("sounds/blocks/missing"));
  EXPECT_TRUE(log.contains("no sound clip \"sounds/blocks/missing\""));
  EXPECT_FALSE(AudioClips::load("sounds/broken"));
  EXPECT_TRUE(log.contains("not a readable WAV"));

  AudioClips::clear();
  platform::setResourcesPath({});
}

TEST(AudioClips, EveryBuiltInSoundLoadsAndIsSmall) {
  AudioClips::clear();
  LogCapture log;
  const auto root = platform::resourcesPath();
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    std::string path = std::filesystem::relative(entry.path(), root).replace_extension().string();
    SCOPED_TRACE(path);
    auto clip = AudioClips::load(path);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_LT(entry.file_size(), 100u * 1024u);
    ++clips;
  }
  EXPECT_GT(clips, 0);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  AudioClips::clear();
}
