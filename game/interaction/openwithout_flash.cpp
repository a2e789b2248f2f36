/*
 * The first child is active only between `awake` and `start`, until an accepted item opens the
 * object; no scene-loaded handler here restores the opened look.
 */
#include "game/interaction/openwithout_flash.h"

void OpenwithoutFlash::awake() {
  parts.take(*this, "OpenwithoutFlash");
  parts.showContent(true);
}

void OpenwithoutFlash::start() { parts.showContent(false); }

void OpenwithoutFlash::OnClickedAction() {
  parts.open(openSprite);
  onFinish.invoke();
}

void registerOpenwithoutFlash(engine::Registry& reg) {
  registerInteractiveBase<OpenwithoutFlash>(reg, "OpenwithoutFlash")
      .field<&OpenwithoutFlash::openSprite>("openSprite", "The opened picture.")
      .field<&OpenwithoutFlash::onFinish>("onFinish", "Runs when the object opens.");
}
