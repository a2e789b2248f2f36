/*
 * Passes scene callbacks on to one particle effect, with a shared `instance` that points at
 * whichever component ran awake() last.
 */
#include "game/effects/particle_manger.h"

#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"

void ParticleManger::awake() { instance = this; }

// Guards both operations: with no effect assigned it calls reportMissing() and returns false, so
// neither Play() nor Stop() is called through an empty reference.
bool ParticleManger::hasDust() {
  if (particleRedDust) return true;
  reportMissing(reportedDust, *this, "ParticleManger", "particleRedDust");
  return false;
}

void ParticleManger::RedDustPlay() {
  if (hasDust()) particleRedDust->Play();
}

void ParticleManger::RedDustStop() {
  if (hasDust()) particleRedDust->Stop();
}

void registerParticleManger(engine::Registry& reg) {
  reg.component<ParticleManger>("ParticleManger")
      .field<&ParticleManger::particleRedDust>("particleRedDust", "The red dust effect.")
      .method<&ParticleManger::RedDustPlay>("RedDustPlay", "Starts the red dust.")
      .method<&ParticleManger::RedDustStop>("RedDustStop", "Stops releasing red dust.");
}
