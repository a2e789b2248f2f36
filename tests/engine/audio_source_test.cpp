/*
 * Runs audio sources inside a real engine whose device records what is played, then compares that
 * record with the expected clips, times and volumes. AudioWorld builds a scene with one speaker,
 * launches it and lets a test advance time by whole frames, so the order of steps and calls fixes
 * the expected numbers: a play after two frames is recorded at 0.2 seconds. Further tests cover
 * engine shutdown, the recording device alone, and sources read from scene files.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "support/code_scenes.h"
#include "support/fixture_content.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioDevice;
using Played = RecordingAudioDevice::Played;

constexpr double kFrame = 0.1;
// Adding 0.1 again and again gathers rounding errors, so times are compared with this margin.
constexpr double kNear = 1e-5;

// At 1000 samples per second the sample count equals the length in milliseconds: 0.5 seconds gives
// 500 zeros.
std::shared_ptr<const AudioClip> silence(std::string name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = 1;
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

// Scene "P" with "Room/Speaker" carrying an audio source set up by the test before launch;
// frames last 0.1 s.
struct AudioWorld {
  // Declared before the engine and so destroyed after it.
  test::CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  // Set by the scene builder when the scene is created. It does not own the component, so it must
  // not be used after a test has destroyed the speaker.
  AudioSource* source = nullptr;
  // Member initializers run before the constructor body, so the clips exist by the time the launch
  // calls the builder.
  std::shared_ptr<const AudioClip> music = silence("music", 0.5);
  std::shared_ptr<const AudioClip> click = silence("click", 0.2);
  std::shared_ptr<const AudioClip> chime = silence("chime", 0.3);

  explicit AudioWorld(bool playOnAwake = false, bool loop = false) {
    // The builder keeps this, so an AudioWorld must stay where it was constructed and must not be
    // copied or moved.
    scenes.add("P", [this, playOnAwake, loop](engine::Scene& s) {
      engine::GameObject* speaker = s.createObject("Speaker", s.createObject("Room"));
      source = speaker->addComponent<AudioSource>();
      source->clip = music;
      source->loop = loop;
      source->playOnAwake = playOnAwake;
    });
    engine = std::make_unique<engine::Engine>(test::settingsWithScenes({"P"}), scenes);
    // A fatal ASSERT contains a return statement that constructors do not allow, so the launch is
    // checked with EXPECT.
    EXPECT_TRUE(engine->launch());
  }
  // Casting to a reference throws std::bad_cast if the engine holds another kind of device.
  RecordingAudioDevice& device() { return dynamic_cast<RecordingAudioDevice&>(engine->audio()); }
  const std::vector<Played>& played() { return device().played(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(kFrame);
  }
  double now() const { return engine->clock().unscaledTime(); }
  // Names what sounds now and marks one-shots with "*", so one comparison covers clip, kind and
  // order.
  std::vector<std::string> sounding() {
    std::vector<std::string> names;
    for (const Played* p : device().sounding()) names.push_back(p->clip + (p->oneShot ? "*" : ""));
    return names;
  }
};

TEST(AudioSource, PlayOnAwakeRecordsClipOutputAndTimeAndEndsAfterTheClip) {
  AudioWorld w(true);
  ASSERT_EQ(w.played().size(), 1u);
  // This reference points into the device's list. It stays usable here because no further sound
  // starts, which could make the list grow and move.
  const Played& p = w.played()[0];
  EXPECT_EQ(p.clip, "music");
  EXPECT_EQ(p.output, "P/Room/Speaker");
  EXPECT_EQ(p.realTime, 0);
  EXPECT_EQ(p.gameTime, 0);
  EXPECT_FLOAT_EQ(p.volume, 1);
  EXPECT_FALSE(p.loop);
  EXPECT_FALSE(p.oneShot);
  EXPECT_DOUBLE_EQ(p.length, 0.5);

  w.frames(4);
  EXPECT_TRUE(w.source->isPlaying());
  EXPECT_NEAR(w.source->time(), 0.4, kNear);
  // The fifth frame brings the time to 0.5, the length of the clip, and the source stops by
  // itself.
  w.frames(1);
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_EQ(w.source->time(), 0);
  EXPECT_TRUE(w.sounding().empty());
  // stoppedAt is set only when a sound is cut short; one that runs out leaves it empty. The next
  // line asks the record about a moment already past.
  EXPECT_FALSE(p.stoppedAt);
  EXPECT_EQ(w.device().soundingAt(0.49).size(), 1u);
}

TEST(AudioSource, LoopSoundsUntilStopped) {
  AudioWorld w(true, true);
  w.frames(12);
  EXPECT_TRUE(w.source->isPlaying());
  // Twelve frames are 1.2 seconds; two full rounds of the 0.5-second clip leave a position of 0.2.
  EXPECT_NEAR(w.source->time(), 0.2, kNear);
  w.source->stop();
  EXPECT_FALSE(w.source->isPlaying());
  ASSERT_TRUE(w.played()[0].stoppedAt);
  EXPECT_NEAR(*w.played()[0].stoppedAt, 1.2, kNear);
  EXPECT_EQ(w.device().soundingAt(*w.played()[0].stoppedAt - 0.01).size(), 1u);
  // The moment of stopping itself no longer counts as sounding, though 0.01 seconds before it
  // does.
  EXPECT_TRUE(w.device().soundingAt(*w.played()[0].stoppedAt).empty());
}

TEST(AudioSource, PlayWithoutPlayOnAwakeStartsAtTheCallAndRestartsWhenCalledAgain) {
  AudioWorld w;
  EXPECT_TRUE(w.played().empty());
  w.frames(2);
  w.source->play();
  w.frames(3);
  w.source->play();
  ASSERT_EQ(w.played().size(), 2u);
  EXPECT_NEAR(w.played()[0].realTime, 0.2, kNear);
  // The first run began at 0.2 and would have lasted until 0.7, so its end at 0.5 comes from the
  // second play(), which stops it and starts over.
  EXPECT_NEAR(*w.played()[0].stoppedAt, 0.5, kNear);
  EXPECT_NEAR(w.played()[1].realTime, 0.5, kNear);
  EXPECT_EQ(w.source->time(), 0);
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"music"}));
}

// A one-shot's volume is the source volume times its own factor: 0.8 * 0.5 = 0.4 for the first
// click and 0.8 * 1 for the chime, whose factor is left at its default. The clip field is not
// touched by any of them.
TEST(AudioSource, OneShotsOverlapEachOtherAndTheClipAtScaledVolume) {
  AudioWorld w(true, true);
  w.source->setVolume(0.8f);
  w.frames(1);
  w.source->playOneShot(w.click, 0.5f);
  w.source->playOneShot(w.chime);
  w.source->playOneShot(w.click, -2);  // a negative factor is silence, not an inverted wave
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"music", "click*", "chime*", "click*"}));
  EXPECT_EQ(w.source->clip, w.music);
  ASSERT_EQ(w.played().size(), 4u);
  EXPECT_FLOAT_EQ(w.played()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(w.played()[2].volume, 0.8f);
  EXPECT_FLOAT_EQ(w.played()[3].volume, 0);
  EXPECT_TRUE(w.played()[1].oneShot && !w.played()[1].loop);
  EXPECT_EQ(w.played()[1].output, "P/Room/Speaker");

  // Stopping the clip leaves the one-shots to finish; each ends after its own length.
  w.source->stop();
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"click*", "chime*", "click*"}));
  // Two frames use up the 0.2 seconds of both clicks, while the chime has 0.1 left.
  w.frames(2);
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"chime*"}));
  w.frames(1);
  EXPECT_TRUE(w.sounding().empty());
  // And a one-shot plays while the clip is stopped.
  w.source->playOneShot(w.click);
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"click*"}));
  EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, VolumeChangesReachWhatSoundsAtOnce) {
  AudioWorld w(true, true);
  w.source->playOneShot(w.chime, 0.5f);
  // A fade writes the volume every frame; the device hears each value in that frame.
  for (int i = 1; i <= 4; ++i) {
    // The step comes before the change, so change i is recorded at 0.1 * i seconds, with the
    // volumes 0.75, 0.5, 0.25 and 0.
    w.frames(1);
    w.source->setVolume(1.0f - 0.25f * static_cast<float>(i));
  }
  const Played& music = w.played()[0];
  ASSERT_EQ(music.volumeChanges.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(music.volumeChanges[i].realTime, 0.1 * static_cast<double>(i + 1), kNear);
    EXPECT_FLOAT_EQ(music.volumeChanges[i].volume, 0.75f - 0.25f * static_cast<float>(i));
  }
  EXPECT_FLOAT_EQ(music.currentVolume(), 0);
  EXPECT_TRUE(w.source->isPlaying());  // silent is still playing
  // The one-shot (0.3 s) followed with its factor while it sounded, and not after it ended.
  const Played& chime = w.played()[1];
  // The chime has factor 0.5 and hears the changes at 0.1 and 0.2 as 0.75 * 0.5 = 0.375 and 0.5 *
  // 0.5 = 0.25. At 0.3 it has ended, so the later two are not recorded for it.
  ASSERT_EQ(chime.volumeChanges.size(), 2u);
  EXPECT_FLOAT_EQ(chime.volumeChanges[0].volume, 0.375f);
  EXPECT_FLOAT_EQ(chime.volumeChanges[1].volume, 0.25f);
  // The same value again is no change.
  w.source->setVolume(0);
  EXPECT_EQ(music.volumeChanges.size(), 4u);
}

TEST(AudioSource, VolumeIsClampedAndNanIsSilence) {
  AudioWorld w;
  // The pairs are applied to one source in turn; the closing 1 shows that the NaN before it leaves
  // no trace.
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {2, 1}, {-1, 0}, {NAN, 0}, {1, 1}};
  for (const auto& [given, kept] : cases) {
    w.source->setVolume(given);
    EXPECT_EQ(w.source->volume(), kept) << given;
  }
}

// With the time scale at 0, game time stands at 0.2 while three more frames take real time to 0.5.
// The clip of 0.5 seconds still ends after five frozen frames, so playback follows real time.
TEST(AudioSource, RecordsGameAndRealTimeAndSoundsOnRealTime) {
  AudioWorld w;
  w.frames(2);
  w.engine->clock().setTimeScale(0);
  w.frames(3);
  w.source->play();
  EXPECT_NEAR(w.played()[0].gameTime, 0.2, kNear);
  EXPECT_NEAR(w.played()[0].realTime, 0.5, kNear);
  w.frames(4);
  EXPECT_TRUE(w.source->isPlaying());
  w.frames(1);
  EXPECT_FALSE(w.source->isPlaying());
}

struct SilencingCase {
  const char* name;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*act)(AudioWorld&);
  double stoppedAt;  // disabling stops at once, destroying at the end of the frame
  friend void PrintTo(const SilencingCase& c, std::ostream* os) { *os << c.name; }
};

class Silencing : public testing::TestWithParam<SilencingCase> {};

// The music loops and the chime, started at 0.2, would last until 0.5. Neither could end by itself
// before the check, so the silence must come from the action.
TEST_P(Silencing, StopsTheClipAndEveryOneShot) {
  AudioWorld w(true, true);
  w.frames(2);
  w.source->playOneShot(w.chime);
  GetParam().act(w);
  EXPECT_TRUE(w.sounding().empty());
  ASSERT_EQ(w.played().size(), 2u);
  for (const Played& p : w.played()) {
    ASSERT_TRUE(p.stoppedAt) << p.clip;
    EXPECT_NEAR(*p.stoppedAt, GetParam().stoppedAt, kNear) << p.clip;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Silencing,
    testing::Values(SilencingCase{"DisableComponent", [](AudioWorld& w) { w.source->setEnabled(false); }, 0.2},
                    SilencingCase{"DeactivateParent",
                                  [](AudioWorld& w) { w.source->gameObject()->parent()->setActive(false); }, 0.2},
                    SilencingCase{"DestroyComponent",
                                  [](AudioWorld& w) {
                                    // Destruction takes effect at the end of a frame, so the
                                    // action steps one itself and the sounds stop at 0.3 instead
                                    // of 0.2.
                                    w.engine->destroy(w.source);
                                    w.frames(1);
                                  },
                                  0.3},
                    SilencingCase{"DestroyObject",
                                  [](AudioWorld& w) {
                                    w.engine->destroy(w.source->gameObject());
                                    w.frames(1);
                                  },
                                  0.3},
                    SilencingCase{"UnloadScene",
                                  [](AudioWorld& w) {
                                    // The persistent scene stays; the speaker's room moves to one that goes.
                                    engine::Scene& extra = w.engine->createScene("Extra");
                                    // Moving the whole room under an object of the extra scene
                                    // makes the speaker part of it, so that unloading the scene
                                    // takes the speaker along.
                                    w.source->gameObject()->parent()->setParent(extra.createObject("Holder"));
                                    w.engine->unloadSceneAsync("Extra");
                                    w.frames(1);
                                  },
                                  0.3}));

// Passes every call to a recording device that outlives the engine.
class Forwarding : public engine::AudioDevice {
 public:
  explicit Forwarding(engine::AudioDevice& to) : to_(to) {}
  engine::Voice play(const std::shared_ptr<const AudioClip>& clip, const engine::VoiceSettings& s) override {
    return to_.play(clip, s);
  }
  void stop(engine::Voice v) override { to_.stop(v); }
  void setVolume(engine::Voice v, float volume) override { to_.setVolume(v, volume); }
  bool isSounding(engine::Voice v) const override { return to_.isSounding(v); }
  void setPaused(bool paused) override { to_.setPaused(paused); }

 private:
  // Only a reference: the engine owns the Forwarding object, while the recorder belongs to the
  // test and must live longer.
  engine::AudioDevice& to_;
};

TEST(AudioSource, EngineShutdownStopsVoicesWhileTheDeviceLives) {
  // Nothing advances this clock, as the engine runs on its own, so the test asks whether a stop
  // was recorded and not when.
  engine::Clock clock;
  RecordingAudioDevice recorder(clock);
  {
    // The inner block ends the engine's life before the recorder is examined. Without it the test
    // could not look at the record after shutdown.
    test::CodeScenes scenes;
    scenes.add("P", [](engine::Scene& s) {
      auto* source = s.createObject("Speaker")->addComponent<AudioSource>();
      source->clip = silence("music", 1);
      source->loop = true;
    });
    engine::Engine e(test::settingsWithScenes({"P"}), scenes);
    // Set before the launch, since the sound starts during it. The builder leaves playOnAwake
    // alone, and the one sound expected below relies on its default being on.
    e.setAudio(std::make_unique<Forwarding>(recorder));
    ASSERT_TRUE(e.launch());
    ASSERT_EQ(recorder.sounding().size(), 1u);
  }
  ASSERT_EQ(recorder.played().size(), 1u);
  EXPECT_TRUE(recorder.played()[0].stoppedAt);
}

TEST(AudioSource, ReEnablingWithPlayOnAwakePlaysAgain) {
  AudioWorld w(true);
  w.frames(1);
  w.source->setEnabled(false);
  w.source->setEnabled(true);
  ASSERT_EQ(w.played().size(), 2u);
  // The first run starts at 0 and is cut off at 0.1 by disabling; enabling in the same frame
  // starts the second one there.
  EXPECT_NEAR(w.played()[1].realTime, 0.1, kNear);
  EXPECT_TRUE(w.source->isPlaying());
}

TEST(AudioSource, NothingToPlayOrDisabledPlaysNothing) {
  AudioWorld w;
  // Created after the launch, so only lines logged by the calls below are counted.
  engine::log::Capture capture;
  w.source->clip = nullptr;
  w.source->play();
  w.source->playOneShot(nullptr);
  EXPECT_TRUE(w.played().empty());
  EXPECT_TRUE(capture.lines().empty()) << capture.text();

  w.source->clip = w.music;
  w.source->setEnabled(false);
  w.source->play();
  w.source->playOneShot(w.click);
  EXPECT_TRUE(w.played().empty());
  // Having no clip is silent in the log as well, whereas a disabled source logs one line for each
  // refused call, here play() and playOneShot().
  ASSERT_EQ(capture.lines().size(), 2u) << capture.text();
  EXPECT_EQ(capture.lines()[0].text, "AudioSource on \"P/Room/Speaker\": cannot play while disabled or inactive");
}

// A handle must stay distinct after clear(): if b were given the value of a, an old owner could
// stop or change a sound that is not its own. Calls with the old handle are accepted and do
// nothing, and a null clip gives Voice::None.
TEST(RecordingAudioDevice, StaleAndClearedVoicesAreSilent) {
  engine::Clock clock;
  RecordingAudioDevice device(clock);
  const engine::Voice a = device.play(silence("a", 1), {.loop = true});
  EXPECT_TRUE(device.isSounding(a));
  EXPECT_FALSE(device.isSounding(engine::Voice::None));
  EXPECT_EQ(device.play(nullptr, {}), engine::Voice::None);
  device.clear();
  EXPECT_FALSE(device.isSounding(a));
  device.stop(a);
  device.setVolume(a, 0.5f);
  const engine::Voice b = device.play(silence("b", 1), {});
  EXPECT_NE(a, b);
  ASSERT_EQ(device.played().size(), 1u);
  EXPECT_EQ(device.find(b)->clip, "b");
  EXPECT_EQ(device.find(a), nullptr);
}

TEST(AudioSourceScene, FieldsAndOperationsFromTheSceneFile) {
  test::FixtureContent content({"Audio"});
  ASSERT_TRUE(content.engine->launch());
  auto& device = dynamic_cast<RecordingAudioDevice&>(content.engine->audio());
  ASSERT_EQ(device.played().size(), 1u);
  const Played& p = device.played()[0];
  EXPECT_EQ(p.clip, "beep");
  EXPECT_EQ(p.output, "Audio/Radio");
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  EXPECT_TRUE(p.loop);
  // The beep holds 441 frames at 22050 Hz, which is 0.02 seconds.
  EXPECT_DOUBLE_EQ(p.length, 441.0 / 22050);

  auto* radio = content.engine->findObject("Audio/Radio")->getComponent<AudioSource>();
  // Compares pointers, so loading the same path again must return the very clip the scene already
  // uses.
  EXPECT_EQ(radio->clip, content.resources.load<const AudioClip>("Sounds/beep"));
  nlohmann::json value;
  std::string error;
  ASSERT_TRUE(content.registry.getField(*radio, "clip", value, error)) << error;
  // Read through the registry, the clip field gives its resource path without extension, the form
  // in which a clip is named when loading.
  EXPECT_EQ(value, "Sounds/beep");
  ASSERT_TRUE(content.registry.invoke(*radio, "Stop", {}, error)) << error;
  EXPECT_FALSE(radio->isPlaying());
  ASSERT_TRUE(content.registry.invoke(*radio, "Play", {}, error)) << error;
  EXPECT_TRUE(radio->isPlaying());

  // A volume out of range in the file is brought into range when the object wakes.
  auto* quiet = content.engine->findObject("Audio/Quiet")->getComponent<AudioSource>();
  EXPECT_EQ(quiet->volume(), 1);
  EXPECT_EQ(quiet->clip, nullptr);
}

TEST(AudioSourceScene, ABrokenClipLogsOneLineNamingTheFileAndTheSceneLoadsWithoutIt) {
  test::FixtureContent content({"AudioBroken"});
  engine::log::Capture capture;
  // An empty error means that the scene loaded; the broken clip shows only in the log line checked
  // below.
  EXPECT_EQ(content.loadError("AudioBroken"), "");
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_NE(capture.text().find("Resources/Sounds/broken.wav: RIFF size 478 does not fit the file's 30 bytes"),
            std::string::npos)
      << capture.text();
}

TEST(AudioSourceScene, ResourcesLoadTheShippedClipsByPath) {
  engine::Resources resources(CONTENT_DIR);
  auto click = resources.load<const AudioClip>("Music/SE/sound_Click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name, "sound_Click");
  EXPECT_EQ(click->resourcePath(), "Music/SE/sound_Click");
  EXPECT_EQ(click->sampleRate, 22050);
  auto music = resources.load<const AudioClip>("Music/BGM/Bgm_corridor");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->channels, 1);
  // Music loops are a few bars long: long enough not to tire, short enough to stay small.
  EXPECT_GE(music->length(), 8.0);
  EXPECT_LE(music->length(), 20.0);
  // Started after the successful loads. A path with no file gives null without a log line, unlike
  // a file that exists but is broken.
  engine::log::Capture capture;
  EXPECT_FALSE(resources.load<const AudioClip>("Music/SE/sound_none"));
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
