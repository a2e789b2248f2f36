#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/affine2.h"
#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Registry;

/// A small emitter: while playing it releases `rate` particles per second from its object's
/// position, each flying off in a random direction at `speed` and fading out over `lifetime`.
/// Particles are plain squares of `size` world units drawn in the scene like sprites; once
/// released they move on their own (moving the emitter leaves them behind). Directions come
/// from the engine's seeded generator, so the engine's seed decides them.
class ParticleEffect : public Component {
 public:
  /// Particles released per second.
  float rate = 10;
  /// Seconds a particle lives.
  float lifetime = 1;
  /// World units per second.
  float speed = 1;
  /// Side of a particle's square in world units.
  float size = 0.1f;
  /// Colour at release; alpha falls to 0 over the lifetime.
  Color color;
  /// Starts playing when the object first becomes active.
  bool playOnAwake = true;
  /// Draw layer among the scene's sprites: higher orders draw over lower ones.
  int sortingOrder = 0;

  /// Starts releasing particles.
  void Play();
  /// Stops releasing; particles already out live on until their time is up.
  void Stop();
  /// True between Play and Stop.
  bool isPlaying() const { return playing_; }
  /// Particles alive now.
  size_t aliveCount() const { return particles_.size(); }

  /// Appends one quad per live particle, mapped to the screen by `worldToScreen`.
  void appendTo(DrawList& list, const Affine2& worldToScreen) const;

 protected:
  void awake() override;
  void update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age;
  };

  void reserve();

  std::vector<Particle> particles_;
  double pending_ = 0;  // fractional particles owed to the next frame
  bool playing_ = false;
};

/// Registers `ParticleEffect`, its scene fields and its Play and Stop operations.
void registerParticleEffect(Registry& registry);

}  // namespace engine
