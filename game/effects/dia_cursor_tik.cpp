/*
 * Swings a button's object between its own local position and `endPosition` with a single endless
 * tween. `start` saves the starting position, and `onDestroy` stops the tween before putting the
 * button back there.
 */
#include "game/effects/dia_cursor_tik.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

void DiaCursorTik::start() {
  if (!dialogueIndexButton) return reportMissing(*this, "DiaCursorTik", "dialogueIndexButton");
  engine::GameObject* cursor = dialogueIndexButton->gameObject();
  restPosition = cursor->transform().localPosition();
  // The target has z 0, so a cursor resting at another depth swings in z as well.
  bob = engine::TweenManager::of(engine())
            .localMove(cursor, {endPosition.x, endPosition.y, 0}, 1)
            .loops(-1, engine::LoopType::Yoyo);
}

// The button may live on after the bobbing component; it is left where the bob began.
void DiaCursorTik::onDestroy() {
  // An empty handle means that `start` began no bob, so `restPosition` holds nothing worth
  // restoring.
  if (!bob) return;
  bob.kill();
  if (dialogueIndexButton) dialogueIndexButton->gameObject()->transform().setLocalPosition(restPosition);
}

void registerDiaCursorTik(engine::Registry& reg) {
  reg.component<DiaCursorTik>("DiaCursorTik")
      .field<&DiaCursorTik::dialogueIndexButton>("dialogueIndexButton", "The cursor that bobs.")
      .field<&DiaCursorTik::startPosition>("startPosition", "Not read: the bob starts where the button stands.")
      .field<&DiaCursorTik::endPosition>("endPosition", "The far end of the bob (local position).");
}
