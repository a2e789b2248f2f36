/*
 * Reveals one object while three others are all active. The click methods only switch their own
 * object on; update reads the three flags again and sets trans to match. No separate progress is
 * stored, so the objects' active flags are the whole state.
 */
#include "game/scenes/active_three_objectt.h"

#include "engine/object/game_object.h"

namespace {

// An unset or destroyed object is skipped, so its click has no effect.
void show(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) o->setActive(true);
}

// The object's own flag, not the hierarchy's; a missing object counts as not found.
bool found(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeSelf();
}

}  // namespace

void ActiveThreeObjectt::clickOB01() { show(OB01); }
void ActiveThreeObjectt::clickOB02() { show(OB02); }
void ActiveThreeObjectt::clickOB03() { show(OB03); }

void ActiveThreeObjectt::update() {
  // The flag is written on every update in both directions, so a change made to trans elsewhere
  // lasts only until the next one. With one of the three missing, found is false and trans stays
  // hidden.
  if (engine::GameObject* revealed = trans.get()) revealed->setActive(found(OB01) && found(OB02) && found(OB03));
}

void registerActiveThreeObjectt(engine::Registry& reg) {
  reg.component<ActiveThreeObjectt>("ActiveThreeObjectt")
      .field<&ActiveThreeObjectt::OB01>("OB01", "The first object; it starts as the scene authored it.")
      .field<&ActiveThreeObjectt::OB02>("OB02", "The second object; it starts as the scene authored it.")
      .field<&ActiveThreeObjectt::OB03>("OB03", "The third object; it starts as the scene authored it.")
      .field<&ActiveThreeObjectt::trans>("trans", "Revealed while all three are active.")
      .method<&ActiveThreeObjectt::clickOB01>("clickOB01", "Shows the first object.")
      .method<&ActiveThreeObjectt::clickOB02>("clickOB02", "Shows the second object.")
      .method<&ActiveThreeObjectt::clickOB03>("clickOB03", "Shows the third object.");
}
