/*
 * Runs the emitter: each update ages and moves the live particles, drops the expired ones, then
 * turns elapsed time into new particles through a fractional count carried between frames. Drawing
 * only reads that state. Playing and stopping switch the release alone, so particles already out
 * keep ageing.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/reflect/registry.h"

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
  // Without this, the fraction left over would make the first particle after the next Play come
  // early.
  pending_ = 0;
}

// Reserving the most that can be alive at once keeps the per-frame step free of allocation.
void ParticleEffect::reserve() {
  const double most = std::ceil(std::max(0.0f, rate) * std::max(0.0f, lifetime)) + 1;
  // The cap limits only the reservation; the vector can still grow past it.
  particles_.reserve(static_cast<size_t>(std::min(most, 100000.0)));
}

void ParticleEffect::update() {
  const float dt = engine().clock().deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!playing_ || rate <= 0 || lifetime <= 0) return;
  // At rate 10 and a step of 0.25 s this owes 2.5: two particles leave now and 0.5 waits for the
  // next frame.
  pending_ += static_cast<double>(rate) * dt;
  const Vec3 origin = transform().position();
  // The engine's seeded generator and its own distribution: the same seed gives the same
  // sparks on every platform and standard library.
  Random& random = engine().random();
  while (pending_ >= 1) {
    pending_ -= 1;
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
    // Clamped before fading: an alpha of 2 would otherwise stay opaque for half the lifetime.
    q.color.a = std::min(color.a, 1.0f) * (1 - p.age / lifetime);
    list.quads.push_back(q);
  }
}

void registerParticleEffect(Registry& registry) {
  registry.component<ParticleEffect>("ParticleEffect")
      .field<&ParticleEffect::rate>("rate")
      .field<&ParticleEffect::lifetime>("lifetime")
      .field<&ParticleEffect::speed>("speed")
      .field<&ParticleEffect::size>("size")
      .field<&ParticleEffect::color>("color")
      .field<&ParticleEffect::playOnAwake>("playOnAwake")
      .field<&ParticleEffect::sortingOrder>("sortingOrder")
      .method<&ParticleEffect::Play>("Play")
      .method<&ParticleEffect::Stop>("Stop");
}

}  // namespace engine
