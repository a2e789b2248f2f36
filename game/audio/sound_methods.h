#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Registry;
}

/// Music and sound cues for scene content to bind to buttons, animation events and other
/// callback lists: each operation plays one fixed clip through the sound manager.
class SoundMethods : public engine::Component {
 public:
  /// This component, set when it wakes.
  engine::Ref<SoundMethods> instance;
  /// Plays the effect Globals::sound_winWind.
  void playwinWind();
  /// Plays the music Globals::BGM_S01.
  void playBGWind();
  /// Plays the music Globals::BGM_CORR.
  void playBGCorr();
  /// Plays the music Globals::BGM_S04.
  void playBGBridge();
  /// Plays the music Globals::BGM_S02.
  void playBGSurgey();
  /// Plays the music Globals::BGM_S03.
  void playBGlake();
  /// Plays the music Globals::BGM_JOY.
  void playBGJoye();
  /// Plays the music Globals::BGM_Daily.
  void playBGDaily();
  /// Plays the music Globals::BGM_HeartJump.
  void playBGHeart();
  /// Plays the music Globals::BGM_Memento.
  void playBGMemento();
  /// Plays the effect Globals::sound_Drop.
  void playsoundDrop();
  /// Plays the effect Globals::sound_Showlaugh.
  void playsound_Showlaugh();
  /// Plays the effect Globals::sound_glass.
  void playsoundGlass();
  /// Plays the effect Globals::sound_KnockPush.
  void playsound_KnockPush();
  /// Plays the effect Globals::sound_Lightlamb.
  void sound_Lightlamb();
  /// Plays the effect Globals::sound_slash.
  void playsound_slash();
  /// Plays the effect Globals::sound_sing.
  void playsoundsing();
  /// Plays the effect Globals::sound_laughhorri.
  void playsoundlaughhorri();
  /// Plays the effect Globals::sound_stepcastle.
  void playsound_sound_stepcastle();
  /// Plays the effect Globals::sound_Getkeyin.
  void playsound_Getkeyin();
  /// Plays the effect Globals::sound_Bone.
  void playsound_Bone();
  /// Plays the effect Globals::sound_Openbottle.
  void sound_Openbottle();
  /// Plays the effect Globals::sound_PaperOpen.
  void sound_PaperOpen();
  /// Plays the effect Globals::sound_FootSwampWater.
  void sound_FootSwampWatern();
  /// Plays the effect Globals::sound_floodWater.
  void sound_floodWater();
  /// Plays the effect Globals::sound_combine.
  void sound_combine();
  /// Plays the effect Globals::sound_afraid.
  void sound_afraid();
  /// Plays the effect Globals::sound_Click.
  void sound_Click();
  /// Plays the effect Globals::sound_Cuthair.
  void sound_Cuthair();
  /// Plays the effect Globals::sound_draw.
  void sound_draw();
  /// Plays the effect Globals::sound_WaterShow.
  void sound_WaterShow();
  /// Plays the effect Globals::sound_firelose.
  void sound_Question();
  /// Plays the effect Globals::sound_though.
  void sound_though();
  /// Stops the music, as `SoundManager::StopBGM` does.
  void stopAllMusic();

 protected:
  void awake() override;
};

/// Makes `SoundMethods` placeable in scene files, with every cue bindable.
void registerSoundMethods(engine::Registry& reg);
