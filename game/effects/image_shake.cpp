#include "game/effects/image_shake.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

void ImageShake::start() {
  if (!imageToShake) {
    engine::log::error("Image to shake is not assigned.");
    return;
  }
  engine::ShakeSettings settings;
  settings.duration = 1;
  settings.strength = {1, 1, 1};
  settings.vibrato = 10;
  settings.randomness = 90;
  settings.snapping = false;
  settings.fadeOut = true;
  settings.mode = engine::ShakeMode::Full;
  shake = engine::TweenManager::of(engine())
              .shakeRotation(imageToShake->gameObject(), settings)
              .loops(-1, engine::LoopType::Restart);
}

void ImageShake::StopShake() {
  if (!imageToShake) return;
  engine::GameObject* image = imageToShake->gameObject();
  // The transform's tweens only (a fade of the image goes on): as an Object, the scene object
  // stands for its transform.
  engine::TweenManager::of(engine()).kill(static_cast<const engine::Object*>(image));
  image->transform().setLocalEulerAngles({0, 0, 0});
}

// The image may live on after the shaker; it is left at rest rather than in mid-swing, and the
// endless shake ends with the shaker. A shake ends each loop where it began.
void ImageShake::onDestroy() { shake.kill(true); }

void registerImageShake(engine::Registry& reg) {
  reg.component<ImageShake>("ImageShake")
      .field<&ImageShake::imageToShake>("imageToShake", "The image that shakes.")
      .method<&ImageShake::StopShake>("StopShake", "Stops the shake and turns the image back upright.");
}
