#include "game/interaction/changepic.h"

#include <string>

#include "engine/base/log.h"
#include "game/core/event_handler.h"

void Changepic::awake() {
  parts.take(*this, "Changepic");
  if (parts.spriteRenderer) currentSprite = parts.spriteRenderer->sprite;
}

void Changepic::onEnable() { EventHandler::AfterSceneLoadedEvent.subscribe<&Changepic::OnAfterSceneLoadedEvent>(this); }

void Changepic::onDisable() {
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&Changepic::OnAfterSceneLoadedEvent>(this);
}

void Changepic::CheckItem(ItemName itemName) {
  const std::pair<ItemName, const std::shared_ptr<const engine::Sprite>*> slots[] = {
      {requireItem01, &Sprite1}, {requireItem02, &Sprite2}, {requireItem03, &Sprite3}, {requireItem04, &Sprite4}};
  for (const auto& [required, sprite] : slots) {
    // A slot set to None takes nothing, not even an offer of None.
    if (required == ItemName::None || required != itemName) continue;
    currentSprite = *sprite;
    parts.showPicture(currentSprite);
    engine::log::info(enumName(itemName));
    engine::log::info(currentSprite ? currentSprite->name : std::string());
    parts.disableTaps();
    // An unset picture is no picture: two unset fields do not make a solution.
    if (currentSprite && currentSprite == Spriteright) {
      parts.showContent(true);
      isDone = true;
      engine::log::info("花对了");
    }
    // Reported last, as the base class does: the use saves the game, and the save must find the
    // object as the item left it.
    EventHandler::CallItemUsedEvent(itemName);
  }
}

void Changepic::OnAfterSceneLoadedEvent() {
  if (!isDone) {
    parts.showContent(false);
    return;
  }
  parts.disableTaps();
  parts.showPicture(currentSprite);
}

void registerChangepic(engine::Registry& reg) {
  registerInteractiveBase<Changepic>(reg, "Changepic")
      .field<&Changepic::Sprite1>("Sprite1", "The picture shown after item 1 is used.")
      .field<&Changepic::Sprite2>("Sprite2", "The picture shown after item 2 is used.")
      .field<&Changepic::Sprite3>("Sprite3", "The picture shown after item 3 is used.")
      .field<&Changepic::Sprite4>("Sprite4", "The picture shown after item 4 is used.")
      .field<&Changepic::Spriteright>("Spriteright", "The picture that counts as solved.")
      .field<&Changepic::currentSprite>(
          "currentSprite", "The picture shown now: the authored one from wake-up, then each accepted item's.")
      .field<&Changepic::requireItem01>("requireItem01", "The first accepted item; None takes nothing.")
      .field<&Changepic::requireItem02>("requireItem02", "The second accepted item; None takes nothing.")
      .field<&Changepic::requireItem03>("requireItem03", "The third accepted item; None takes nothing.")
      .field<&Changepic::requireItem04>("requireItem04", "The fourth accepted item; None takes nothing.");
}
