/*
 * Checks how SoundManager plays music and effects through one AudioSource, using the plays a
 * recording device keeps and the captured log. Music occupies the output's clip, so a new track
 * replaces the old one, while effects are separate one-shots that overlap it. Most tests use
 * SoundWorld, whose output has volume 0.5 and whose frames last 0.1 s. The remaining cases cover
 * clips that are missing or unreadable, a manager without an output, the shared instance pointer
 * and the dumped "music" field.
 */
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "support/sound_world.h"
#include "support/temp_folder.h"

namespace {

using engine::log::Level;
using test::SoundWorld;
using Names = std::vector<std::string>;

constexpr double kNear = 1e-5;
constexpr const char* kCorridor = "Music/BGM/Bgm_corridor";
constexpr const char* kJoy = "Music/BGM/BGM_joy";

// Flattens the captured log into pairs, so one comparison covers level, text, order and the
// absence of extra lines.
std::vector<std::pair<Level, std::string>> lines(const engine::log::Capture& log) {
  std::vector<std::pair<Level, std::string>> out;
  for (const engine::log::Line& l : log.lines()) out.emplace_back(l.level, l.text);
  return out;
}

// Three frames and then two put the switches at 0.3 s and 0.5 s, which is where the stop and start
// times below come from. Asking for the track that is already playing still ends the first play
// and records a second. The volume argument has no effect on music, unlike the factor given to
// effects.
TEST(SoundManager, PlayBgmStartsSwitchesAndRestartsTheSameTrackOnTheOutput) {
  SoundWorld w;
  engine::log::Capture log;
  w.manager->PlayBGM(kCorridor, 1);
  EXPECT_EQ(lines(log),
            (std::vector<std::pair<Level, std::string>>{{Level::Info, kCorridor}, {Level::Info, "播放背景音乐"}}))
      << "the first play of a path logs the path, then the line every play writes";
  w.frames(3);
  w.manager->PlayBGM(kCorridor, 0.2f);
  w.frames(2);
  w.manager->PlayBGM(kJoy, 1);

  ASSERT_EQ(w.played().size(), 3u);
  const auto& first = w.played()[0];
  const auto& again = w.played()[1];
  const auto& joy = w.played()[2];
  EXPECT_EQ(first.clip, "Bgm_corridor");
  EXPECT_EQ(first.output, "P/Sound");
  EXPECT_FALSE(first.oneShot);
  EXPECT_TRUE(first.loop) << "the output's own loop setting is kept";
  EXPECT_NEAR(*first.stoppedAt, 0.3, kNear) << "the same track starts over";
  EXPECT_EQ(again.clip, "Bgm_corridor");
  EXPECT_NEAR(again.realTime, 0.3, kNear);
  EXPECT_NEAR(*again.stoppedAt, 0.5, kNear);
  EXPECT_EQ(joy.clip, "BGM_joy");
  for (const auto& p : w.played()) EXPECT_FLOAT_EQ(p.volume, 0.5f) << "volumes 1 and 0.2 both play at the output's";
  EXPECT_EQ(w.output->clip->resourcePath(), kJoy);
  EXPECT_EQ(w.sounding(), Names{"BGM_joy"});

  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const engine::log::Line& l) { return l.text == kCorridor; }),
            1)
      << "the clip cache loads each path once";
  EXPECT_TRUE(log.contains(kJoy));
}

// In sounding(), effects carry a trailing asterisk and music does not. The output itself counts as
// not playing once the music is stopped, yet it can still emit one-shots.
TEST(SoundManager, StopBgmSilencesTheMusicAndEffectsStillPlay) {
  SoundWorld w;
  w.manager->PlayBGM(kCorridor, 1);
  w.frames(1);
  w.manager->StopBGM();
  EXPECT_TRUE(w.sounding().empty());
  EXPECT_FALSE(w.output->isPlaying());
  w.manager->PlaySound("Music/SE/sound_Click", 1);
  EXPECT_EQ(w.sounding(), Names{"sound_Click*"});
}

// The music is played()[0], so the effects begin at index 1. The glass effect has factor 0.4 on an
// output volume of 0.5, which gives 0.2. Requesting the pickup sound twice yields two plays, not
// one restarted.
TEST(SoundManager, EffectsInOneFrameOverlapEachOtherAndTheMusicAtTheirFactor) {
  SoundWorld w;
  w.manager->PlayBGM(kCorridor, 1);
  w.frames(1);
  w.manager->PlaySound("Music/SE/sound_pickup", 1);
  w.manager->PlaySound("Music/SE/sound_glass", 0.4f);
  w.manager->PlaySound("Music/SE/sound_pickup", 1);
  EXPECT_EQ(w.sounding(), (Names{"Bgm_corridor", "sound_pickup*", "sound_glass*", "sound_pickup*"}));
  EXPECT_FLOAT_EQ(w.played()[1].volume, 0.5f);
  EXPECT_FLOAT_EQ(w.played()[2].volume, 0.2f) << "a factor on the output's volume";
  EXPECT_EQ(w.output->clip->resourcePath(), kCorridor) << "effects leave the music clip alone";
  EXPECT_TRUE(w.output->isPlaying());
}

// The missing effect leaves no log line at all. The missing track logs its path on the first
// request only, so a failed lookup is remembered just like a successful one, and the second
// request adds only the line that every play writes.
TEST(SoundManager, MissingClipIsSilentAndTheMusicPathIsLoggedOnceWithoutAnError) {
  SoundWorld w;
  engine::log::Capture log;
  w.manager->PlaySound("Music/SE/no_such_sound", 1);
  w.manager->PlayBGM(kCorridor, 1);
  w.manager->PlayBGM("Music/BGM/no_such_music", 1);
  EXPECT_TRUE(w.sounding().empty()) << "the music before it stops, nothing replaces it";
  w.manager->PlayBGM("Music/BGM/no_such_music", 1);
  EXPECT_TRUE(w.sounding().empty());
  EXPECT_EQ(lines(log), (std::vector<std::pair<Level, std::string>>{{Level::Info, kCorridor},
                                                                    {Level::Info, "播放背景音乐"},
                                                                    {Level::Info, "Music/BGM/no_such_music"},
                                                                    {Level::Info, "播放背景音乐"},
                                                                    {Level::Info, "播放背景音乐"}}));
}

// A content folder whose sound paths hold files that are not sounds.
struct NotSoundContent {
  test::TempFolder folder;
  NotSoundContent() {
    for (const char* file : {"Resources/Music/SE/sound_text.wav", "Resources/Music/BGM/bgm_text.ogg"}) {
      // Opening an ofstream does not create directories, so they have to exist first.
      std::filesystem::create_directories((folder.path() / file).parent_path());
      // The stream is a temporary, so the file is written and closed by the end of this statement.
      std::ofstream(folder.path() / file) << "this is text, not a sound";
    }
  }
};

// Each case makes the same request twice and expects a single error line, so the failure is
// reported for the first request and not repeated.
TEST(SoundManager, AResourceThatIsNotAClipLogsOneErrorLineAndPlaysNothing) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*request)(SoundManager&);
  };
  const Case cases[] = {
      {"effect", [](SoundManager& m) { m.PlaySound("Music/SE/sound_text", 1); }},
      {"music", [](SoundManager& m) { m.PlayBGM("Music/BGM/bgm_text", 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the world so that the folder exists before the world is built and is removed
    // only after it has been destroyed.
    NotSoundContent content;
    SoundWorld w(content.folder.path());
    engine::log::Capture log;
    c.request(*w.manager);
    c.request(*w.manager);
    EXPECT_TRUE(w.played().empty());
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const engine::log::Line& l) { return l.level == Level::Error; }),
              1)
        << log.text();
  }
}

// Real content is supplied, so the silence can only come from the missing AudioSource. Capturing
// starts before the launch, so the single line is caught whether it is written on waking or on the
// first call. PlayBGM does not log its path here either.
TEST(SoundManager, WithoutAnOutputItSaysSoOnceAndStaysSilent) {
  test::CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  scenes.add("P", [](engine::Scene& s) { s.createObject("Sound")->addComponent<SoundManager>(); });
  engine::log::Capture log;
  engine::Engine e(test::settingsWithScenes({"P"}), scenes, &resources);
  ASSERT_TRUE(e.launch());
  SoundManager::instance->PlayBGM(kCorridor, 1);
  SoundManager::instance->PlaySound("Music/SE/sound_Click", 1);
  SoundManager::instance->StopBGM();
  EXPECT_EQ(lines(log), (std::vector<std::pair<Level, std::string>>{
                            {Level::Error, "SoundManager on \"P/Sound\": no AudioSource on its object"}}));
  // Casting to a reference throws if the engine uses another audio device, so the check cannot
  // pass by looking at the wrong one.
  EXPECT_TRUE(dynamic_cast<engine::RecordingAudioDevice&>(e.audio()).played().empty());
}

// The last manager to wake takes over the pointer. Destroying it leaves the pointer null rather
// than handing it back to the first manager, which still exists.
TEST(SoundManager, InstanceIsTheManagerThatWokeLastAndEmptyOnceItIsGone) {
  SoundWorld w;
  EXPECT_EQ(SoundManager::instance, w.manager);
  engine::GameObject* later = w.engine->activeScene()->createObject("Later");
  // Added before the manager, which needs an AudioSource on its own object.
  later->addComponent<engine::AudioSource>();
  SoundManager* second = later->addComponent<SoundManager>();
  EXPECT_EQ(SoundManager::instance, second);
  w.engine->destroy(later);
  EXPECT_EQ(SoundManager::instance, nullptr);
}

TEST(SoundManager, DumpShowsTheMusicPlayingAndLeavesWithTheManager) {
  SoundWorld w;
  // Looks the field up anew on every call. It must not be called once the field is gone, because
  // the lookup result is invoked unchecked.
  auto music = [&w] { return w.engine->dumpFields().find("music")(); };
  EXPECT_TRUE(music().is_null());
  w.manager->PlayBGM(kJoy, 1);
  EXPECT_EQ(music(), kJoy);
  w.manager->StopBGM();
  EXPECT_TRUE(music().is_null());
  // Disabling removes the field itself, which differs from the null value it reports while no
  // music is playing.
  w.manager->setEnabled(false);
  EXPECT_FALSE(w.engine->dumpFields().find("music"));
}

}  // namespace
