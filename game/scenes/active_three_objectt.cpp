#include "game/scenes/active_three_objectt.h"

#include "engine/object/game_object.h"

namespace {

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
  if (engine::GameObject* revealed = trans.get()) revealed->setActive(found(OB01) && found(OB02) && found(OB03));
}

void registerActiveThreeObjectt(engine::Registry& reg) {
  reg.component<ActiveThreeObjectt>("ActiveThreeObjectt")
      .field<&ActiveThreeObjectt::OB01>("OB01")
      .field<&ActiveThreeObjectt::OB02>("OB02")
      .field<&ActiveThreeObjectt::OB03>("OB03")
      .field<&ActiveThreeObjectt::trans>("trans")
      .method<&ActiveThreeObjectt::clickOB01>("clickOB01")
      .method<&ActiveThreeObjectt::clickOB02>("clickOB02")
      .method<&ActiveThreeObjectt::clickOB03>("clickOB03");
}
