/*
 * Checks volume fades by stepping frames of 0.1 s and comparing both the output's volume and that
 * of the latest recorded play with values worked out from the easing curve.
 */
#include "game/audio/sound_extensions.h"

#include <gtest/gtest.h>

#include "support/sound_world.h"

namespace {

using test::SoundWorld;

constexpr double kNear = 1e-5;

struct Sample {
  int frame;  // frames of 0.1 s after the call
  float volume;
};

// Sample frames count from the fade's start, not from the previous sample, so they must be in
// ascending order. At least one play must have been recorded, because the last one is read.
void expectSamples(SoundWorld& w, const std::vector<Sample>& samples) {
  int frame = 0;
  for (const Sample& s : samples) {
    w.frames(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(w.output->volume(), s.volume, kNear) << "at frame " << s.frame;
    EXPECT_NEAR(w.played().back().currentVolume(), s.volume, kNear) << "what sounds follows, at frame " << s.frame;
  }
}

// Quad out from 0 to 0.8 over 2 s: 0.8 * t * (2 - t) at t = elapsed / 2.
TEST(SoundExtensions, FadeInRunsOnRealTimeAtTimeScaleZeroAndOne) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    SoundWorld w;
    w.engine->clock().setTimeScale(scale);
    SoundExtensions::PlayWithFadeIn(*w.output, w.manager->LoadAudio("Music/BGM/Memento"), 0.8f, 2);
    ASSERT_EQ(w.played().size(), 1u);
    EXPECT_EQ(w.played()[0].clip, "Memento");
    EXPECT_FLOAT_EQ(w.played()[0].volume, 0) << "silent at first";
    // Frame 5 is 0.5 s, so t = 0.25 and the volume is 0.8 * 0.25 * 1.75 = 0.35. Frame 30 checks
    // that the target holds after the end.
    expectSamples(w, {{0, 0}, {1, 0.078f}, {5, 0.35f}, {10, 0.6f}, {19, 0.7980f}, {20, 0.8f}, {30, 0.8f}});
    EXPECT_TRUE(w.output->isPlaying());
  }
}

// The output starts at 0.5. Halfway through, quad out has covered 0.75 of the way, leaving 0.5 *
// 0.25 = 0.125.
TEST(SoundExtensions, FadeOutToSilenceKeepsTheOutputPlaying) {
  SoundWorld w;
  w.manager->PlayBGM("Music/BGM/Bgm_corridor", 1);
  SoundExtensions::StopWithFadeOut(*w.output, 0, 1);
  expectSamples(w, {{0, 0.5f}, {5, 0.125f}, {10, 0}, {15, 0}});
  EXPECT_TRUE(w.output->isPlaying());
  EXPECT_FALSE(w.played()[0].stoppedAt);
}

// At frame 1 the short fade is at t = 0.2 and has covered 0.36 of its way, giving 0.5 * 0.64 =
// 0.32. At frame 10 only the long one is left, at t = 0.5: 0.5 + 0.5 * 0.75 = 0.875.
TEST(SoundExtensions, TwoFadesOnOneOutputBothWriteAndTheLaterStartedWritesLast) {
  SoundWorld w;
  w.manager->PlayBGM("Music/BGM/Bgm_corridor", 1);
  SoundExtensions::StopWithFadeOut(*w.output, 1, 2);    // 0.5 -> 1 over 2 s
  SoundExtensions::StopWithFadeOut(*w.output, 0, 0.5);  // 0.5 -> 0 over 0.5 s
  // While both run the shorter one's value stands; once it has ended the longer one goes on.
  expectSamples(w, {{1, 0.32f}, {5, 0}, {10, 0.875f}, {20, 1}});
}

// The ten frames after deactivation would be enough to finish the 1 s fade, so an unchanged volume
// shows that it ended.
TEST(SoundExtensions, FadeEndsWhenTheOutputsObjectIsDeactivated) {
  SoundWorld w;
  SoundExtensions::PlayWithFadeIn(*w.output, w.manager->LoadAudio("Music/BGM/Memento"), 1, 1);
  w.frames(5);
  w.output->gameObject()->setActive(false);
  const float stood = w.output->volume();
  w.frames(10);
  EXPECT_FLOAT_EQ(w.output->volume(), stood);
  EXPECT_TRUE(w.sounding().empty());
}

}  // namespace
