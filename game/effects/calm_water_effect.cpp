/*
 * Bobs a sprite without end and raises its alpha a little at each upward move. `moveUp` and
 * `moveDown` start each other on completion, so the loop is a chain of single tweens, and `move`
 * holds the current one for `onDestroy` to stop. The resting height and alpha are saved before the
 * first move and written back at the end. Without a sprite renderer the chain is not started.
 */
#include "game/effects/calm_water_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/registry.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

void CalmWaterEffect::start() {
  spriteRenderer = gameObject()->getComponent<engine::SpriteRenderer>();
  if (!spriteRenderer)
    return reportMissing(*this, "CalmWaterEffect", "spriteRenderer (a SpriteRenderer on its object)");
  // Both values must be read before `moveUp`, which changes the alpha straight away.
  restY = transform().localPosition().y;
  restAlpha = spriteRenderer->color.a;
  moveUp();
}

void CalmWaterEffect::moveUp() {
  // The target is a local height, not an offset from `restY`. By default the first move goes from
  // the resting height to 0.05 and later ones swing between 0.05 and -0.05, one second each.
  move = engine::TweenManager::of(engine())
             .localMoveAxis(gameObject(), engine::Axis::Y, verticalAmplitude, movePeriod * 0.5f)
             .ease(engine::Ease::InOutSine)
             .onComplete(engine::Callback::bind<&CalmWaterEffect::moveDown>(this));
  pulseAlpha();
}

void CalmWaterEffect::moveDown() {
  move = engine::TweenManager::of(engine())
             .localMoveAxis(gameObject(), engine::Axis::Y, -verticalAmplitude, movePeriod * 0.5f)
             .ease(engine::Ease::InOutSine)
             .onComplete(engine::Callback::bind<&CalmWaterEffect::moveUp>(this));
}

// A ping-pong of t = (game time / period) · 2π between 0 and the amplitude L: p = L − |r − L|
// with r = t mod 2L. It only ever adds, so the alpha creeps up to opaque over the cycles.
void CalmWaterEffect::pulseAlpha() {
  if (!spriteRenderer) return;
  const double t = engine::Clock::of(engine()).time() / movePeriod * 2 * std::numbers::pi;
  const double length = transparencyAmplitude;
  double p = 0;
  // An amplitude of zero or less leaves `p` at 0, which avoids the division by zero below and
  // keeps the alpha as it is.
  if (length > 0) {
    // At time 3 with period 2 and amplitude 0.1, t is about 9.425 and r about 0.025, so the alpha
    // gains about 0.025. The clamp below catches rounding that puts r just outside its range.
    const double r = t - 2 * length * std::floor(t / (2 * length));
    p = length - std::abs(std::clamp(r, 0.0, 2 * length) - length);
  }
  engine::Color& c = spriteRenderer->color;
  c.a = std::clamp(c.a + static_cast<float>(p), 0.0f, 1.0f);
}

// A water component removed from a picture that stays leaves it at rest.
void CalmWaterEffect::onDestroy() {
  move.kill();
  // Without a renderer `start` saved nothing, so the rest values must not be written.
  if (!spriteRenderer) return;
  engine::Transform& t = spriteRenderer->gameObject()->transform();
  const engine::Vec3 p = t.localPosition();
  // Only the height is put back; x and z keep their present values.
  t.setLocalPosition({p.x, restY, p.z});
  spriteRenderer->color.a = restAlpha;
}

void registerCalmWaterEffect(engine::Registry& reg) {
  reg.component<CalmWaterEffect>("CalmWaterEffect")
      .field<&CalmWaterEffect::verticalAmplitude>("verticalAmplitude", "Local Y reached up (and its negative down).")
      .field<&CalmWaterEffect::movePeriod>("movePeriod", "Seconds of one up-and-down cycle.")
      .field<&CalmWaterEffect::transparencyAmplitude>("transparencyAmplitude", "Size of the alpha pulse.")
      .field<&CalmWaterEffect::spriteRenderer>(
          "spriteRenderer", "The picture whose alpha pulses; the own object's, taken when it wakes.");
}
