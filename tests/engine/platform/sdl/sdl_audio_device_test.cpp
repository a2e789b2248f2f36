/*
 * Plays generated tones through the SDL audio device and checks the life of a voice id from play()
 * to its end. A voice ends by stop() or by running out of samples, and its id must stay silent
 * even when later sounds play. The fixture selects the output driver through an environment
 * variable, which has to be set before open() and is removed afterwards so that other tests do not
 * inherit it.
 */
#include "engine/platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace {

using engine::Voice;

// Samples are interleaved, so each frame pushes the same value once per channel. The frame count
// is rounded down: 0.05 s at 22050 Hz gives 1102 frames.
std::shared_ptr<const engine::AudioClip> tone(double seconds, int rate = 22050, int channels = 1) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "tone";
  clip->channels = channels;
  clip->sampleRate = rate;
  const size_t frames = static_cast<size_t>(seconds * rate);
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) clip->samples.push_back(0.25f * static_cast<float>(std::sin(i * 0.1)));
  return clip;
}

// SDL's dummy output: a real mixer that plays in real time into nothing, so the device works
// the same on machines without a sound card.
class SdlAudioDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device = engine::SdlAudioDevice::open();
    ASSERT_TRUE(device) << log.text();
  }
  void TearDown() override {
    device.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  engine::log::Capture log;
  std::unique_ptr<engine::SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, AVoiceSoundsUntilStoppedAndItsIdStaysSilentAfterwards) {
  const auto clip = tone(5);
  const Voice voice = device->play(clip, {});
  ASSERT_NE(voice, Voice::None);
  EXPECT_TRUE(device->isSounding(voice));
  device->setVolume(voice, 0.5f);
  device->stop(voice);
  EXPECT_FALSE(device->isSounding(voice));
  // The channel is reused by the next voice; the old id does not read as the new sound.
  const Voice next = device->play(clip, {});
  EXPECT_NE(next, voice);
  EXPECT_TRUE(device->isSounding(next));
  EXPECT_FALSE(device->isSounding(voice));
  // Stopping an id that has already ended must not silence the voice that came after it.
  device->stop(voice);
  EXPECT_TRUE(device->isSounding(next));
}

TEST_F(SdlAudioDeviceTest, AShortClipEndsByItselfAndALoopingOneDoesNot) {
  const auto shortClip = tone(0.05);
  const Voice once = device->play(shortClip, {});
  const Voice looping = device->play(shortClip, {.loop = true});
  ASSERT_NE(once, Voice::None);
  // The deadline turns a voice that never ends into a failed expectation instead of a hanging
  // test.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device->isSounding(once) && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(device->isSounding(once));
  EXPECT_TRUE(device->isSounding(looping));
}

TEST_F(SdlAudioDeviceTest, MoreVoicesThanChannelsGetMoreChannels) {
  const auto clip = tone(5, 44100, 2);
  const int first = device->channelCount();
  std::vector<Voice> voices;
  // Three voices more than there are channels, so the device has to grow. The five-second clip
  // keeps the early voices sounding while the later ones start.
  for (int i = 0; i < first + 3; ++i) voices.push_back(device->play(clip, {.volume = 0.1f}));
  EXPECT_GT(device->channelCount(), first);
  for (Voice v : voices) EXPECT_TRUE(device->isSounding(v));
}

TEST_F(SdlAudioDeviceTest, NothingToPlayIsNoVoice) {
  EXPECT_EQ(device->play(nullptr, {}), Voice::None);
  EXPECT_EQ(device->play(std::make_shared<engine::AudioClip>(), {}), Voice::None);
  EXPECT_FALSE(device->isSounding(Voice::None));
  EXPECT_FALSE(device->isSounding(static_cast<Voice>(12345)));
}

TEST(SdlAudioDevice, WithoutASoundDeviceOpenSaysSoInOneLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::log::Capture log;
  EXPECT_EQ(engine::SdlAudioDevice::open(), nullptr);
  // Removed before the assertions, because a failing ASSERT leaves the test at once and would keep
  // the variable set for the tests after it.
  unsetenv("SDL_AUDIODRIVER");
  // An ASSERT, since the next line reads the first log line and needs it to exist.
  ASSERT_EQ(log.lines().size(), 1u) << log.text();
  EXPECT_NE(log.lines()[0].text.find("No sound device"), std::string::npos) << log.lines()[0].text;
}

}  // namespace
