#include "game/inventory/settle_bag.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"

void SettleBag::awake() {
  instance = this;
  if (engine::GameObject* parent = gameObject()->parent())
    panelTransform = parent->getComponent<engine::ui::RectTransform>();
}

bool SettleBag::hasPanel() {
  if (panelTransform) return true;
  reportMissing(reportedPanel, *this, "SettleBag", "panelTransform (the parent's rectangle)");
  return false;
}

// The first movement hides the panel; the second, kept after it completes and paused until the
// first tap, is the one the taps play forwards and backwards. It reads its start when it first
// plays, which in normal use is where the first left the panel.
void SettleBag::start() {
  if (!hasPanel()) return;
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  tweens.localMove(panelTransform->gameObject(), {-400, 0, 0}, 1.0f);
  tweens.localMove(panelTransform->gameObject(), {-90, 0, 0}, 0.3f).autoKill(false).pause();
}

void SettleBag::OnClick() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_uiitem, 1);
  if (!hasPanel()) return;
  if (isIn)
    engine::TweenManager::of(engine()).playBackwards(panelTransform->gameObject());
  else
    engine::TweenManager::of(engine()).playForward(panelTransform->gameObject());
  isIn = !isIn;
}

void SettleBag::onDepart() {
  if (!hasPanel()) return;
  engine::TweenManager::of(engine()).playBackwards(panelTransform->gameObject());
  isIn = false;
}

void registerSettleBag(engine::Registry& reg) {
  reg.component<SettleBag>("SettleBag")
      .method<&SettleBag::OnClick>("OnClick",
                                   "Plays the bag sound and slides the panel in, or out again when it is in.")
      .method<&SettleBag::onDepart>("onDepart", "Slides the panel out without a sound.");
}
