#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/particle_effect.h"

namespace engine {
class Registry;
}

/// Starts and stops the red dust particle effect for scene callbacks.
class ParticleManger : public engine::Component {
 public:
  /// The manager that woke last; reads as none once it is destroyed.
  static inline engine::Ref<ParticleManger> instance;
  /// The red dust effect.
  engine::Ref<engine::ParticleEffect> particleRedDust;

  /// Starts the red dust.
  void RedDustPlay();
  /// Stops releasing red dust.
  void RedDustStop();

 protected:
  void awake() override;

 private:
  bool hasDust();

  bool reportedDust = false;
};

/// Makes `ParticleManger` placeable in scene files, with `RedDustPlay` and `RedDustStop` bindable.
void registerParticleManger(engine::Registry& reg);
