/*
 * Runs sound cues by their reflected names and checks what the recording audio device was asked to
 * play. A table pairs each cue with its clip and with its kind, music or one-shot effect, and
 * CueWorld adds the cue component to a world that already has a sound manager and an output.
 * Further tests cover restarting and stopping music, cues with no manager, and whether the
 * resource paths load.
 */
#include "game/audio/sound_methods.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/audio/globals.h"
#include "support/sound_world.h"

namespace {

using test::SoundWorld;

enum class Kind { Music, Effect };

// `operation` is the name passed to the registry, so it must match the registered spelling
// exactly, oddities included. `kind` decides whether a one-shot is expected.
struct Cue {
  const char* operation;
  Kind kind;
  const char* path;
};

// Every cue, in its declaration order, with the clip it plays: the names do not always say.
constexpr Cue kCues[] = {
    {"playwinWind", Kind::Effect, "Music/SE/sound_winWind"},
    {"playBGWind", Kind::Music, "Music/BGM/bgm_scene01bedroom"},
    {"playBGCorr", Kind::Music, "Music/BGM/Bgm_corridor"},
    {"playBGBridge", Kind::Music, "Music/BGM/bgm_scene04search"},
    {"playBGSurgey", Kind::Music, "Music/BGM/bgm_scene02core"},
    {"playBGlake", Kind::Music, "Music/BGM/bgm_scene03expi"},
    {"playBGJoye", Kind::Music, "Music/BGM/BGM_joy"},
    {"playBGDaily", Kind::Music, "Music/BGM/Bgm_Daily"},
    {"playBGHeart", Kind::Music, "Music/BGM/HeartBgm"},
    {"playBGMemento", Kind::Music, "Music/BGM/Memento"},
    {"playsoundDrop", Kind::Effect, "Music/SE/sound_Drop"},
    {"playsound_Showlaugh", Kind::Effect, "Music/SE/sound_Showlaugh"},
    {"playsoundGlass", Kind::Effect, "Music/SE/sound_glass"},
    {"playsound_KnockPush", Kind::Effect, "Music/SE/sound_KnockPush"},
    {"sound_Lightlamb", Kind::Effect, "Music/SE/sound_Lightlamb"},
    {"playsound_slash", Kind::Effect, "Music/SE/sound_slash"},
    {"playsoundsing", Kind::Effect, "Music/SE/sound_GirlSinging"},
    {"playsoundlaughhorri", Kind::Effect, "Music/SE/sound_laughhorri"},
    {"playsound_sound_stepcastle", Kind::Effect, "Music/SE/sound_stepcastle"},
    {"playsound_Getkeyin", Kind::Effect, "Music/SE/sound_Getkeyin"},
    {"playsound_Bone", Kind::Effect, "Music/SE/sound_Bone"},
    {"sound_Openbottle", Kind::Effect, "Music/SE/sound_Openbottle"},
    {"sound_PaperOpen", Kind::Effect, "Music/SE/sound_PaperOpen"},
    {"sound_FootSwampWatern", Kind::Effect, "Music/SE/sound_FootSwampWater"},
    {"sound_floodWater", Kind::Effect, "Music/SE/sound_floodWater"},
    {"sound_combine", Kind::Effect, "Music/SE/sound_combine"},
    {"sound_afraid", Kind::Effect, "Music/SE/sound_afraid"},
    {"sound_Click", Kind::Effect, "Music/SE/sound_Click"},
    {"sound_Cuthair", Kind::Effect, "Music/SE/sound_Cuthair"},
    {"sound_draw", Kind::Effect, "Music/SE/sound_draw"},
    {"sound_WaterShow", Kind::Effect, "Music/SE/sound_WaterShow"},
    {"sound_Question", Kind::Effect, "Music/SE/sound_firelose"},
    {"sound_though", Kind::Effect, "Music/SE/sound_though"},
};

// Keeps the part after the last slash: "Music/SE/sound_Drop" gives "sound_Drop". Without a slash,
// rfind returns npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string fileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// Scene content binds cues by name, so each one is called the way a callback list calls it.
struct CueWorld : SoundWorld {
  SoundMethods* cues = nullptr;
  // The base class is constructed first, so the engine and its active scene already exist here.
  CueWorld() { cues = engine->activeScene()->createObject("Cues")->addComponent<SoundMethods>(); }
  // Invokes with no arguments. An unknown name fails the test with the registry's error text and
  // does not pass silently.
  void cue(std::string_view operation) {
    std::string error;
    EXPECT_TRUE(registry.invoke(*cues, operation, {}, error)) << error;
  }
};

TEST(SoundMethods, EveryCuePlaysItsClipAsMusicOrAsAnEffectAtTheOutputsVolume) {
  CueWorld w;
  for (const Cue& c : kCues) {
    SCOPED_TRACE(c.operation);
    // Forgets the previous cue's plays, so the single entry expected below belongs to this one.
    w.device().clear();
    w.cue(c.operation);
    // Fatal, because the next line indexes the first entry. It also catches a cue that plays
    // twice.
    ASSERT_EQ(w.played().size(), 1u);
    const auto& p = w.played()[0];
    EXPECT_EQ(p.clip, fileName(c.path));
    EXPECT_EQ(p.oneShot, c.kind == Kind::Effect);
    // Both kinds arrive at 0.5: music takes the output's volume directly, and an effect gives 0.5
    // · 1.
    EXPECT_FLOAT_EQ(p.volume, 0.5f) << "music at the output's volume, effects at factor 1";
    // The device records only the clip's file name. Music also becomes the output's clip, so its
    // full path can be compared there.
    if (c.kind == Kind::Music) {
      EXPECT_EQ(w.output->clip->resourcePath(), c.path);
    }
  }
}

TEST(SoundMethods, CorridorCueRestartsTheCorridorMusicAndStopAllMusicLeavesEffectsPlaying) {
  CueWorld w;
  w.cue("playBGCorr");
  // Lets the playback position move away from zero; otherwise the time() check below could not
  // tell a restart from music that simply went on.
  w.frames(2);
  w.cue("playBGCorr");
  ASSERT_EQ(w.played().size(), 2u);
  // The second cue adds a new play and ends the first, so the corridor music never sounds twice
  // over itself.
  EXPECT_TRUE(w.played()[0].stoppedAt);
  EXPECT_EQ(w.output->time(), 0);

  w.cue("stopAllMusic");
  EXPECT_TRUE(w.sounding().empty());
  // An effect cued after the music was stopped still sounds. The trailing `*` in the listing sets
  // it apart from music.
  w.cue("sound_Click");
  EXPECT_EQ(w.sounding(), std::vector<std::string>{"sound_Click*"});
}

TEST(SoundMethods, InstanceIsItselfAndCuesWithoutASoundManagerDoNothing) {
  CueWorld w;
  EXPECT_EQ(w.cues->instance, w.cues);
  // The manager goes while the cue component stays, so the cues below have nothing to play
  // through. They must neither play nor log.
  w.engine->destroy(w.manager->gameObject());
  // Starts after the destruction, so only lines written by the three cues are captured.
  engine::log::Capture log;
  w.cue("playBGCorr");
  w.cue("sound_Click");
  w.cue("stopAllMusic");
  EXPECT_TRUE(w.played().empty());
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

// Every resource path names a clip of the game's content.
TEST(Globals, EveryPathIsAClipOfTheContent) {
  // Written out by hand: a constant added to Globals is checked only once it is listed here too.
  const std::string_view paths[] = {
      Globals::BGM_S01,          Globals::BGM_S02,          Globals::BGM_S03,
      Globals::BGM_S04,          Globals::BGM_DQSJ,         Globals::BGM_CORR,
      Globals::BGM_JOY,          Globals::BGM_Daily,        Globals::BGM_HeartJump,
      Globals::BGM_Memento,      Globals::sound_Click,      Globals::sound_combine,
      Globals::sound_draw,       Globals::sound_drinkwater, Globals::sound_electric,
      Globals::sound_firelose,   Globals::sound_glass,      Globals::sound_opendoor,
      Globals::sound_pickup,     Globals::sound_putin,      Globals::sound_stepcastle,
      Globals::sound_Trans,      Globals::sound_TurningKey, Globals::sound_unlock,
      Globals::sound_use_item,   Globals::sound_keypress,   Globals::sound_puzzlepress,
      Globals::sound_gunfire,    Globals::sound_dia,        Globals::sound_sing,
      Globals::sound_laughhorri, Globals::sound_though,     Globals::sound_uiitem,
      Globals::sound_Notopen,    Globals::sound_winWind,    Globals::sound_Drop,
      Globals::sound_Showlaugh,  Globals::sound_KnockPush,  Globals::sound_Lightlamb,
      Globals::sound_slash,      Globals::sound_Getkeyin,   Globals::sound_Bone,
      Globals::sound_Openbottle, Globals::sound_PaperOpen,  Globals::sound_FootSwampWater,
      Globals::sound_floodWater, Globals::sound_afraid,     Globals::sound_Cuthair,
      Globals::sound_WaterShow,
  };
  SoundWorld w;
  // Opened after the world is built, so start-up lines do not count. A path passes only if it
  // yields a clip and loading it logs nothing.
  engine::log::Capture log;
  for (std::string_view path : paths) EXPECT_NE(w.manager->LoadAudio(path), nullptr) << path;
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

}  // namespace
