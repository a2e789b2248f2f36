#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"

/// Replaces the music by the girl's song.
class S1_PlayBGM01 : public engine::Component {
 public:
  /// Stops the background music and plays the song as a sound effect.
  void BGMStart();
};

/// Makes `S1_PlayBGM01` placeable in scene files, with `BGMStart` bindable.
void registerS1_PlayBGM01(engine::Registry& reg);
