/*
 * Turns parameterless calls, which buttons and animation events can bind to, into requests to the
 * sound manager. Each cue passes one fixed path from Globals to one of two helpers: music replaces
 * the current background track, while effect plays a one-shot over whatever is sounding. Both
 * helpers look up SoundManager::instance at the moment of the call, so cues hold no audio state
 * and go to the manager that woke last. The registration at the end publishes the cues by name for
 * scene files.
 */
#include "game/audio/sound_methods.h"

#include <string_view>

#include "engine/reflect/registry.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"

namespace {

// Without a sound manager in the scene setup a cue has no target and plays nothing.
void music(std::string_view path) {
  // The volume 1 has no effect here, because PlayBGM plays at the output's own volume. PlayBGM
  // stops the output before starting the clip, so a cue for the track that is already playing
  // begins it again from the start.
  if (SoundManager::instance) SoundManager::instance->PlayBGM(path, 1);
}

// Unlike music, this leaves the background track running, and an effect cued twice in quick
// succession is requested twice rather than restarted.
void effect(std::string_view path) {
  // Here the volume does count: it multiplies the output's volume, so 1 on an output set to 0.5
  // plays the effect at 0.5.
  if (SoundManager::instance) SoundManager::instance->PlaySound(path, 1);
}

}  // namespace

// The field is an ordinary member, not a static one as in SoundManager, so each component refers
// to itself and a second one waking does not change the first.
void SoundMethods::awake() { instance = this; }

void SoundMethods::playwinWind() { effect(Globals::sound_winWind); }
// Goes through music and so replaces the current track, whereas the similarly named playwinWind
// only adds an effect on top of it.
void SoundMethods::playBGWind() { music(Globals::BGM_S01); }
void SoundMethods::playBGCorr() { music(Globals::BGM_CORR); }
void SoundMethods::playBGBridge() { music(Globals::BGM_S04); }
void SoundMethods::playBGSurgey() { music(Globals::BGM_S02); }
void SoundMethods::playBGlake() { music(Globals::BGM_S03); }
void SoundMethods::playBGJoye() { music(Globals::BGM_JOY); }
void SoundMethods::playBGDaily() { music(Globals::BGM_Daily); }
void SoundMethods::playBGHeart() { music(Globals::BGM_HeartJump); }
void SoundMethods::playBGMemento() { music(Globals::BGM_Memento); }
void SoundMethods::playsoundDrop() { effect(Globals::sound_Drop); }
void SoundMethods::playsound_Showlaugh() { effect(Globals::sound_Showlaugh); }
void SoundMethods::playsoundGlass() { effect(Globals::sound_glass); }
void SoundMethods::playsound_KnockPush() { effect(Globals::sound_KnockPush); }
// The Globals qualifier is required in cues named like their constant: inside the class, the bare
// name would mean the method itself.
void SoundMethods::sound_Lightlamb() { effect(Globals::sound_Lightlamb); }
void SoundMethods::playsound_slash() { effect(Globals::sound_slash); }
// The constant's name and its resource differ: sound_sing holds the path
// Music/SE/sound_GirlSinging.
void SoundMethods::playsoundsing() { effect(Globals::sound_sing); }
void SoundMethods::playsoundlaughhorri() { effect(Globals::sound_laughhorri); }
void SoundMethods::playsound_sound_stepcastle() { effect(Globals::sound_stepcastle); }
void SoundMethods::playsound_Getkeyin() { effect(Globals::sound_Getkeyin); }
void SoundMethods::playsound_Bone() { effect(Globals::sound_Bone); }
void SoundMethods::sound_Openbottle() { effect(Globals::sound_Openbottle); }
void SoundMethods::sound_PaperOpen() { effect(Globals::sound_PaperOpen); }
// The method name ends in an extra n that the constant lacks. The registered string has the same
// spelling, so bindings in scene files must use it too.
void SoundMethods::sound_FootSwampWatern() { effect(Globals::sound_FootSwampWater); }
void SoundMethods::sound_floodWater() { effect(Globals::sound_floodWater); }
void SoundMethods::sound_combine() { effect(Globals::sound_combine); }
void SoundMethods::sound_afraid() { effect(Globals::sound_afraid); }
void SoundMethods::sound_Click() { effect(Globals::sound_Click); }
void SoundMethods::sound_Cuthair() { effect(Globals::sound_Cuthair); }
void SoundMethods::sound_draw() { effect(Globals::sound_draw); }
void SoundMethods::sound_WaterShow() { effect(Globals::sound_WaterShow); }
// The cue's name does not match its clip: it shares the sound_firelose resource.
void SoundMethods::sound_Question() { effect(Globals::sound_firelose); }
void SoundMethods::sound_though() { effect(Globals::sound_though); }

// Only the playback ends: StopBGM leaves the clip assigned to the output, and the next music cue
// replaces it and starts playing.
void SoundMethods::stopAllMusic() {
  if (SoundManager::instance) SoundManager::instance->StopBGM();
}

// The quoted names are what scene files refer to, so a C++ method can be renamed freely while its
// string stays, but changing a string breaks the bindings that use it. A new cue needs an entry
// here as well as its declaration and definition, or scene content cannot bind to it.
void registerSoundMethods(engine::Registry& reg) {
  // The descriptions are plain text, not derived from the code, so giving a cue another clip means
  // updating its description here and its comment in the header.
  reg.component<SoundMethods>("SoundMethods")
      .field<&SoundMethods::instance>("instance", "This scene's sound cue component, set when it wakes.")
      .method<&SoundMethods::playwinWind>("playwinWind", "Plays the effect sound_winWind.")
      .method<&SoundMethods::playBGWind>("playBGWind", "Plays the music BGM_S01.")
      .method<&SoundMethods::playBGCorr>("playBGCorr", "Plays the music BGM_CORR.")
      .method<&SoundMethods::playBGBridge>("playBGBridge", "Plays the music BGM_S04.")
      .method<&SoundMethods::playBGSurgey>("playBGSurgey", "Plays the music BGM_S02.")
      .method<&SoundMethods::playBGlake>("playBGlake", "Plays the music BGM_S03.")
      .method<&SoundMethods::playBGJoye>("playBGJoye", "Plays the music BGM_JOY.")
      .method<&SoundMethods::playBGDaily>("playBGDaily", "Plays the music BGM_Daily.")
      .method<&SoundMethods::playBGHeart>("playBGHeart", "Plays the music BGM_HeartJump.")
      .method<&SoundMethods::playBGMemento>("playBGMemento", "Plays the music BGM_Memento.")
      .method<&SoundMethods::playsoundDrop>("playsoundDrop", "Plays the effect sound_Drop.")
      .method<&SoundMethods::playsound_Showlaugh>("playsound_Showlaugh", "Plays the effect sound_Showlaugh.")
      .method<&SoundMethods::playsoundGlass>("playsoundGlass", "Plays the effect sound_glass.")
      .method<&SoundMethods::playsound_KnockPush>("playsound_KnockPush", "Plays the effect sound_KnockPush.")
      .method<&SoundMethods::sound_Lightlamb>("sound_Lightlamb", "Plays the effect sound_Lightlamb.")
      .method<&SoundMethods::playsound_slash>("playsound_slash", "Plays the effect sound_slash.")
      .method<&SoundMethods::playsoundsing>("playsoundsing", "Plays the effect sound_sing.")
      .method<&SoundMethods::playsoundlaughhorri>("playsoundlaughhorri", "Plays the effect sound_laughhorri.")
      .method<&SoundMethods::playsound_sound_stepcastle>("playsound_sound_stepcastle",
                                                         "Plays the effect sound_stepcastle.")
      .method<&SoundMethods::playsound_Getkeyin>("playsound_Getkeyin", "Plays the effect sound_Getkeyin.")
      .method<&SoundMethods::playsound_Bone>("playsound_Bone", "Plays the effect sound_Bone.")
      .method<&SoundMethods::sound_Openbottle>("sound_Openbottle", "Plays the effect sound_Openbottle.")
      .method<&SoundMethods::sound_PaperOpen>("sound_PaperOpen", "Plays the effect sound_PaperOpen.")
      .method<&SoundMethods::sound_FootSwampWatern>("sound_FootSwampWatern", "Plays the effect sound_FootSwampWater.")
      .method<&SoundMethods::sound_floodWater>("sound_floodWater", "Plays the effect sound_floodWater.")
      .method<&SoundMethods::sound_combine>("sound_combine", "Plays the effect sound_combine.")
      .method<&SoundMethods::sound_afraid>("sound_afraid", "Plays the effect sound_afraid.")
      .method<&SoundMethods::sound_Click>("sound_Click", "Plays the effect sound_Click.")
      .method<&SoundMethods::sound_Cuthair>("sound_Cuthair", "Plays the effect sound_Cuthair.")
      .method<&SoundMethods::sound_draw>("sound_draw", "Plays the effect sound_draw.")
      .method<&SoundMethods::sound_WaterShow>("sound_WaterShow", "Plays the effect sound_WaterShow.")
      .method<&SoundMethods::sound_Question>("sound_Question", "Plays the effect sound_firelose.")
      .method<&SoundMethods::sound_though>("sound_though", "Plays the effect sound_though.")
      .method<&SoundMethods::stopAllMusic>("stopAllMusic", "Stops the music, as SoundManager::StopBGM does.");
}
