#include "game/flow/back_key.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_query.h"
#include "engine/ui/button.h"
#include "game/dialog/dialog_reader.h"
#include "game/flow/menu.h"
#include "game/flow/set_manager.h"
#include "game/flow/transition_manager.h"
#include "game/inventory/settle_bag.h"

namespace {

// A close button of the content's own: a click that hides (SetActive false) an object the button
// sits in, the panel it closes.
bool closesItsPanel(const engine::ui::Button& button) {
  for (const engine::CallbackList::Call& call : button.onClick.calls()) {
    if (!call.component || call.component->type != typeid(engine::GameObject) || !call.method ||
        call.method->name != "SetActive" || call.arg != engine::CallArgument(false))
      continue;
    for (const engine::GameObject* o = button.gameObject(); o; o = o->parent())
      if (o == call.target.get()) return true;
  }
  return false;
}

}  // namespace

void BackKey::update() {
  if (!engine().input().keyPressed(engine::Key::Escape)) return;
  // A transition blocks the pointer from its first fade to its last; the back key waits with it,
  // rather than reading on a conversation behind the overlay or saving a scene being left.
  if (const TransitionManager* transitions = TransitionManager::Instance(); transitions && transitions->transitioning())
    return;
  if (closePanel()) return;
  // A game without a menu scene has nowhere to go back to.
  if (engine().hasScene(TransitionManager::kMenuScene) && inStoryScene(engine()))
    goBackToMenu(engine());
  else
    engine().askToQuit();
}

bool BackKey::closePanel() {
  // Leaving the scene in the middle of a conversation would lose what its end runs.
  for (DialogReader* reader : engine::findAll<DialogReader>(engine())) {
    if (!reader->isActiveAndEnabled()) continue;
    reader->Advance();
    return true;
  }
  // Of several open panels, the one found last is drawn over the others.
  engine::ui::Button* close = nullptr;
  for (engine::ui::Button* button : engine::findAll<engine::ui::Button>(engine()))
    if (button->isActiveAndEnabled() && button->isInteractable() && closesItsPanel(*button)) close = button;
  if (close) {
    close->onClick.invoke();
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
