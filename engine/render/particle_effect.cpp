/*
 * Simulates an emitter's particles on the CPU and turns the live ones into plain-colour quads.
 * Each update ages and moves the particles already out, drops the expired ones, and then releases
 * new ones if the emitter is playing. Play and Stop only switch that last step, so particles
 * already out fly on after Stop. Drawing reads the same vector and changes nothing.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/reflect/registry.h"
#include "engine/time/clock.h"

namespace engine {

void ParticleEffect::awake() {
  if (playOnAwake) Play();
}

void ParticleEffect::Play() {
  playing_ = true;
  reserve();
}

void ParticleEffect::Stop() {
  playing_ = false;
  pending_ = 0;
}

// Reserving the most that can be alive at once keeps the per-frame step free of allocation.
void ParticleEffect::reserve() {
  // With rate 10 and lifetime 1 this reserves 11 places. The cap below limits only the
  // reservation, not how many particles can live.
  const double most = std::ceil(std::max(0.0f, rate) * std::max(0.0f, lifetime)) + 1;
  particles_.reserve(static_cast<size_t>(std::min(most, 100000.0)));
}

void ParticleEffect::update() {
  const float dt = Clock::of(engine()).deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!playing_ || rate <= 0 || lifetime <= 0) return;
  // Carries fractions between frames: at rate 10 and a 0.016 s step, 0.16 is added per frame, so
  // the seventh frame reaches 1.12, releases one and keeps 0.12.
  pending_ += static_cast<double>(rate) * dt;
  const Vec3 origin = transform().position();
  // The engine's seeded generator and its own distribution: the same seed gives the same
  // sparks on every platform and standard library.
  Random& random = Random::of(engine());
  while (pending_ >= 1) {
    pending_ -= 1;
    // Pushed after the movement loop, so a new particle is first drawn at the origin with age 0.
    particles_.push_back({{origin.x, origin.y}, rotateDegrees({speed, 0}, random.range(0.0f, 360.0f)), 0});
  }
}

void ParticleEffect::appendTo(DrawList& list, const Affine2& worldToScreen) const {
  const float half = size / 2;
  for (const Particle& p : particles_) {
    DrawQuad q;
    const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
    for (int i = 0; i < 4; ++i) q.corners[i] = worldToScreen.apply(p.position + corners[i]);
    q.color = color;
    // Capped before fading, otherwise a colour alpha of 2 would stay opaque for half the lifetime.
    q.color.a = std::min(color.a, 1.0f) * (1 - p.age / lifetime);
    list.quads.push_back(q);
  }
}

void registerParticleEffect(Registry& registry) {
  registry.component<ParticleEffect>("ParticleEffect")
      .field<&ParticleEffect::rate>("rate", "Particles released per second while playing.")
      .field<&ParticleEffect::lifetime>("lifetime", "Seconds a particle lives; it fades out over that time.")
      .field<&ParticleEffect::speed>("speed", "World units per second, in a random direction.")
      .field<&ParticleEffect::size>("size", "Side of a particle's square in world units.")
      .field<&ParticleEffect::color>("color", "Colour at release; its alpha falls to 0 over the lifetime.")
      .field<&ParticleEffect::playOnAwake>("playOnAwake", "Starts playing when the object first becomes active.")
      .field<&ParticleEffect::sortingOrder>("sortingOrder",
                                            "Draw layer among the scene's sprites: higher orders draw over lower ones.")
      .method<&ParticleEffect::Play>("Play", "Starts releasing particles.")
      .method<&ParticleEffect::Stop>("Stop", "Stops releasing; particles already out live on until their time is up.");
}

}  // namespace engine
