/*
 * Works out which items open an interactive object and whether opening shows its first child.
 * Picture objects are handled first and return early, so their `requireItem` is not consulted.
 */
#include "app/check/locks.h"

#include "game/interaction/changepic.h"
#include "game/interaction/interactive.h"
#include "game/interaction/object_change.h"
#include "game/interaction/object_in_sur_open.h"
#include "game/interaction/openwithout_flash.h"

namespace check {

Lock lockOf(const Interactive& interactive) {
  Lock lock;
  if (const auto* picture = interactive.as<Changepic>()) {
    lock.revealsFirstChild = true;
    const std::pair<const std::shared_ptr<const engine::Sprite>*, ItemName> slots[] = {
        {&picture->Sprite1, picture->requireItem01},
        {&picture->Sprite2, picture->requireItem02},
        {&picture->Sprite3, picture->requireItem03},
        {&picture->Sprite4, picture->requireItem04}};
    for (const auto& [sprite, item] : slots)
      if (item != ItemName::None && picture->Spriteright && *sprite == picture->Spriteright)
        lock.opensWith.push_back(item);
    return lock;
  }
  lock.revealsFirstChild =
      interactive.as<ObjectInSurOpen>() || interactive.as<ObjectChange>() || interactive.as<OpenwithoutFlash>();
  // The cursor offers only held items, never `None`, so such an object takes no item.
  if (interactive.requireItem != ItemName::None) lock.opensWith.push_back(interactive.requireItem);
  return lock;
}

}  // namespace check
