/*
 * `take` looks up the owner's parts once and must run before the other calls, which quietly skip a
 * part that is absent. `open` chains the three single steps, which callers also use separately to
 * restore a state.
 */
#include "game/interaction/opening.h"

#include "engine/object/game_object.h"
#include "game/core/missing_reference.h"

void Opening::take(const engine::Component& owner, const char* className) {
  object = owner.gameObject();
  spriteRenderer = object->getComponent<engine::SpriteRenderer>();
  coll = object->getComponent<engine::BoxCollider2D>();
  if (!spriteRenderer) reportMissing(owner, className, "SpriteRenderer");
  if (!coll) reportMissing(owner, className, "BoxCollider2D");
  if (object->childCount() == 0) reportMissing(owner, className, "first child");
}

void Opening::showPicture(const std::shared_ptr<const engine::Sprite>& sprite) const {
  if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void Opening::showContent(bool shown) const {
  // Looked up at each call, so reordering the children changes which one is revealed.
  if (engine::GameObject* self = object.get())
    if (engine::GameObject* content = self->child(0)) content->setActive(shown);
}

void Opening::disableTaps() const {
  if (coll) coll->setEnabled(false);
}

void Opening::open(const std::shared_ptr<const engine::Sprite>& sprite) const {
  showPicture(sprite);
  showContent(true);
  disableTaps();
}
