/*
 * Reveals trans once three marks are set. Each click method sets its own mark and update combines
 * them every frame, so neither the order of the clicks nor a repeated click matters.
 */
#include "game/scenes/search_three_object.h"

#include "engine/object/game_object.h"

// Values bound to the marks in a scene file are dropped here, so the gate starts closed.
void SearchThreeObject::awake() {
  OB01 = false;
  OB02 = false;
  OB03 = false;
}

void SearchThreeObject::clickOB01() { OB01 = true; }
void SearchThreeObject::clickOB02() { OB02 = true; }
void SearchThreeObject::clickOB03() { OB03 = true; }

void SearchThreeObject::update() {
  // With OB01 and OB02 set but not OB03 this passes false, which also hides a trans that something
  // else has shown.
  if (engine::GameObject* revealed = trans.get()) revealed->setActive(OB01 && OB02 && OB03);
}

void registerSearchThreeObject(engine::Registry& reg) {
  reg.component<SearchThreeObject>("SearchThreeObject")
      .field<&SearchThreeObject::OB01>("OB01", "Whether the first object is found; cleared when the component wakes.")
      .field<&SearchThreeObject::OB02>("OB02", "Whether the second object is found; cleared when the component wakes.")
      .field<&SearchThreeObject::OB03>("OB03", "Whether the third object is found; cleared when the component wakes.")
      .field<&SearchThreeObject::trans>("trans", "Revealed once all three are found.")
      .method<&SearchThreeObject::clickOB01>("clickOB01", "Sets the first mark.")
      .method<&SearchThreeObject::clickOB02>("clickOB02", "Sets the second mark.")
      .method<&SearchThreeObject::clickOB03>("clickOB03", "Sets the third mark.");
}
