#include "game/flow/back_key.h"

#include "engine/engine.h"
#include "game/dialog/dialog_reader.h"
#include "game/flow/menu.h"
#include "game/flow/set_manager.h"
#include "game/flow/transition_manager.h"
#include "game/inventory/settle_bag.h"

void BackKey::update() {
  if (!engine().input().keyPressed(engine::Key::Escape) || closePanel()) return;
  // A game without a menu scene has nowhere to go back to.
  if (engine().hasScene(TransitionManager::kMenuScene) && inStoryScene(engine()))
    goBackToMenu(engine());
  else
    engine().askToQuit();
}

bool BackKey::closePanel() {
  // Leaving the scene in the middle of a conversation would lose what its end runs.
  for (DialogReader* reader : engine().findAll<DialogReader>()) {
    if (!reader->isActiveAndEnabled()) continue;
    reader->Advance();
    return true;
  }
  if (SetManager* settings = SetManager::instance.get();
      settings && settings->setui && settings->setui->activeInHierarchy()) {
    settings->setui->setActive(false);
    return true;
  }
  if (SettleBag* bag = SettleBag::instance.get(); bag && bag->isActiveAndEnabled() && bag->IsIn()) {
    bag->onDepart();
    return true;
  }
  return false;
}
