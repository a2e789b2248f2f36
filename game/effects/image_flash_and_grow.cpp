/*
 * Tints an image repeatedly towards one randomly picked colour, then enlarges it. Each request
 * starts a looping colour sequence and, beside it, a routine that waits a fixed time, ends the
 * sequence and starts the growth. The sequence and the routine are separate, so a repeated request
 * has to stop both before it starts new ones.
 */
#include "game/effects/image_flash_and_grow.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/registry.h"
#include "engine/time/scheduler.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

namespace {
constexpr int kFlashes = 9;
constexpr double kGrowAfterSeconds = 3;
constexpr engine::Vec3 kGrownScale{3, 3, 1};
}  // namespace

void ImageFlashAndGrow::start() { imageComponent = gameObject()->getComponent<engine::ui::Image>(); }

void ImageFlashAndGrow::flashEff() {
  if (!imageComponent)
    return reportMissing(reportedImage, *this, "ImageFlashAndGrow", "imageComponent (an Image on its object)");
  if (flashColors.empty()) {
    engine::log::error("ImageFlashAndGrow: flashColors is empty; there is no colour to flash.");
    return;
  }
  // A call while a flash runs starts over from the colour the image had before it.
  if (engine::Scheduler::of(engine()).running(flashRoutine)) {
    // The old routine must go too, or its wait would run out during the new flash and start the
    // growth early.
    stopRoutine(flashRoutine);
    flashSequence.kill();
    imageComponent->setColor(restColor);
  }
  // Read only after the reset above, so that a half-tinted colour is not remembered as the resting
  // one.
  restColor = imageComponent->color();
  const engine::Color chosen = flashColors[engine::Random::of(engine()).range(0, static_cast<int>(flashColors.size()))];
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  flashSequence = tweens.sequence();
  flashSequence.append(engine::tweens::color(tweens, *imageComponent, chosen, flashDuration)).loops(kFlashes);
  flashRoutine = startRoutine(growAfterFlash());
}

engine::Routine ImageFlashAndGrow::growAfterFlash() {
  co_await engine::WaitSeconds(kGrowAfterSeconds);
  flashSequence.kill();
  // The image is checked again because it may have gone during the wait; onfinish runs either way,
  // and does not wait for the growth to end.
  if (imageComponent)
    engine::TweenManager::of(engine())
        .scale(imageComponent->gameObject(), kGrownScale, growDuration)
        .ease(engine::Ease::InOutQuad);
  onfinish.invoke();
}

void registerImageFlashAndGrow(engine::Registry& reg) {
  reg.component<ImageFlashAndGrow>("ImageFlashAndGrow")
      .field<&ImageFlashAndGrow::flashColors>("flashColors", "The colours one is picked from (at least one).")
      .field<&ImageFlashAndGrow::flashDuration>("flashDuration", "Seconds of one flash.")
      .field<&ImageFlashAndGrow::growDuration>("growDuration", "Seconds of the growth.")
      .field<&ImageFlashAndGrow::imageComponent>("imageComponent", "The image of this object that flashes and grows.")
      .field<&ImageFlashAndGrow::onfinish>("onfinish", "Invoked when the growth starts.")
      .method<&ImageFlashAndGrow::flashEff>(
          "flashEff", "Flashes towards random colours of flashColors for 3 seconds, then grows and runs onfinish.");
}
