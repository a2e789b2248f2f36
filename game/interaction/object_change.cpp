/*
 * The base class's item check leads to `OnClickedAction`, which changes only the visible parts.
 * Reporting the mini-game and running `onfinish` wait for a scene-loaded event that finds `isDone`
 * set.
 */
#include "game/interaction/object_change.h"

#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"

void ObjectChange::awake() { parts.take(*this, "ObjectChange"); }

void ObjectChange::onEnable() {
  EventHandler::AfterSceneLoadedEvent.subscribe<&ObjectChange::OnAfterSceneLoadedEvent>(this);
}

void ObjectChange::onDisable() {
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&ObjectChange::OnAfterSceneLoadedEvent>(this);
}

void ObjectChange::OnClickedAction() { parts.open(openSprite); }

void ObjectChange::OnAfterSceneLoadedEvent() {
  if (!isDone) {
    parts.showContent(false);
    return;
  }
  // Unlike `open`, the restore leaves the first child's active state alone.
  parts.showPicture(openSprite);
  parts.disableTaps();
  // The event carries the name stored in `gameData`, so without it nothing is reported, yet
  // `onfinish` still runs.
  if (gameData)
    EventHandler::CallGamePassEvent(gameData->gameName);
  else
    reportMissing(reportedGameData, *this, "ObjectChange", "gameData");
  onfinish.invoke();
}

void registerObjectChange(engine::Registry& reg) {
  registerInteractiveBase<ObjectChange>(reg, "ObjectChange")
      .field<&ObjectChange::openSprite>("openSprite", "The opened picture.")
      .field<&ObjectChange::onfinish>("onfinish", "Runs when a done object is restored after a scene load.")
      .field<&ObjectChange::gameData>("gameData", "The mini-game reported as passed.");
}
