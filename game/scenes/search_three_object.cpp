#include "game/scenes/search_three_object.h"

#include "engine/object/game_object.h"

void SearchThreeObject::awake() {
  OB01 = false;
  OB02 = false;
  OB03 = false;
}

void SearchThreeObject::clickOB01() { OB01 = true; }
void SearchThreeObject::clickOB02() { OB02 = true; }
void SearchThreeObject::clickOB03() { OB03 = true; }

void SearchThreeObject::update() {
  if (engine::GameObject* revealed = trans.get()) revealed->setActive(OB01 && OB02 && OB03);
}

void registerSearchThreeObject(engine::Registry& reg) {
  reg.component<SearchThreeObject>("SearchThreeObject")
      .field<&SearchThreeObject::OB01>("OB01")
      .field<&SearchThreeObject::OB02>("OB02")
      .field<&SearchThreeObject::OB03>("OB03")
      .field<&SearchThreeObject::trans>("trans")
      .method<&SearchThreeObject::clickOB01>("clickOB01")
      .method<&SearchThreeObject::clickOB02>("clickOB02")
      .method<&SearchThreeObject::clickOB03>("clickOB03");
}
