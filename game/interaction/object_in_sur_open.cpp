#include "game/interaction/object_in_sur_open.h"

#include "game/core/event_handler.h"

void ObjectInSurOpen::awake() { parts.take(*this, "ObjectInSurOpen"); }

void ObjectInSurOpen::onEnable() {
  EventHandler::AfterSceneLoadedEvent.subscribe<&ObjectInSurOpen::OnAfterSceneLoadedEvent>(this);
  // Shown again, it may have been hidden through the load event that restores it (a gate hides
  // its reward in the load's first frame, before that event): an open object is drawn open now.
  if (enabledBefore_ && isDone) {
    parts.showPicture(openSprite);
    parts.disableTaps();
  }
  enabledBefore_ = true;
}

void ObjectInSurOpen::onDisable() {
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&ObjectInSurOpen::OnAfterSceneLoadedEvent>(this);
}

void ObjectInSurOpen::OnClickedAction() {
  // The object is already open when `onFinish` runs, and `ItemUsedEvent` follows both, so the save
  // it triggers comes after the follow-ups.
  parts.open(openSprite);
  onFinish.invoke();
}

void ObjectInSurOpen::OnAfterSceneLoadedEvent() {
  if (!isDone) {
    parts.showContent(false);
    return;
  }
  // The first child is not touched here, unlike in `open`.
  parts.showPicture(openSprite);
  parts.disableTaps();
}

void registerObjectInSurOpen(engine::Registry& reg) {
  registerInteractiveBase<ObjectInSurOpen>(reg, "ObjectInSurOpen")
      .field<&ObjectInSurOpen::openSprite>("openSprite", "The opened picture.")
      .field<&ObjectInSurOpen::onFinish>("onFinish", "Runs when the object opens (not when it is restored).");
}
