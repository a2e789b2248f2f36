#include "game/effects/sprite_shake.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

void SpriteShake::awake() {
  if (!spriteRenderer) return engine::log::error("SpriteShake: SpriteRenderer component is not assigned.");
  configured = true;
  originalPosition = spriteRenderer->gameObject()->transform().localPosition();
}

void SpriteShake::start() {
  started = true;
  if (configured) shaking = startRoutine(shake());
}

// A shake stopped by disabling leaves the picture at rest, and enabling again starts it anew
// from there: the jolts never stack or drift.
void SpriteShake::onEnable() {
  if (started && configured && !engine::Scheduler::of(engine()).running(shaking)) shaking = startRoutine(shake());
}

void SpriteShake::onDisable() {
  if (!started || !configured) return;
  stopRoutine(shaking);
  place(originalPosition);
}

void SpriteShake::place(engine::Vec3 localPosition) {
  if (spriteRenderer) spriteRenderer->gameObject()->transform().setLocalPosition(localPosition);
}

// Each half is timed by adding the frame time after each frame until the sum reaches it.
engine::Routine SpriteShake::shake() {
  const engine::Clock& clock = engine::Clock::of(engine());
  for (;;) {
    const float half = shakeDuration * 0.5f;
    for (float elapsed = 0; elapsed < half; elapsed += clock.deltaTime()) {
      place(originalPosition + shakeAmount);
      co_await engine::NextFrame{};
    }
    for (float elapsed = 0; elapsed < half; elapsed += clock.deltaTime()) {
      place(originalPosition);
      co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds(interval);
  }
}

void registerSpriteShake(engine::Registry& reg) {
  reg.component<SpriteShake>("SpriteShake")
      .field<&SpriteShake::spriteRenderer>("spriteRenderer", "The picture to jolt.")
      .field<&SpriteShake::shakeDuration>("shakeDuration", "Seconds of the jolt plus the rest after it.")
      .field<&SpriteShake::shakeAmount>("shakeAmount", "Offset during the jolt.")
      .field<&SpriteShake::interval>("interval", "Seconds of the pause between jolts.")
      .field<&SpriteShake::originalPosition>("originalPosition", "The resting position the picture jolts around.");
}
