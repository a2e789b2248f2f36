/*
 * Shows trans while three found-marks are all set. The click methods only set marks and update
 * reads them, so the finds may come in any order and trans follows at the next update.
 */
#include "game/scenes/s1_searchbool.h"

#include "engine/object/game_object.h"

// The marks are registered fields, so a scene file can give them values; clearing them here makes
// the search start with nothing found.
void S1_Searchbool::awake() {
  powder = false;
  book = false;
  report = false;
}

void S1_Searchbool::clickpowder() { powder = true; }
void S1_Searchbool::clickbook() { book = true; }
void S1_Searchbool::clickreport() { report = true; }

void S1_Searchbool::update() {
  // False is passed on too, so trans is hidden while a mark is missing, even if the scene placed
  // it active.
  if (engine::GameObject* revealed = trans.get()) revealed->setActive(book && powder && report);
}

void registerS1_Searchbool(engine::Registry& reg) {
  reg.component<S1_Searchbool>("S1_Searchbool")
      .field<&S1_Searchbool::powder>("powder", "Whether the powder is found; cleared when the component wakes.")
      .field<&S1_Searchbool::book>("book", "Whether the book is found; cleared when the component wakes.")
      .field<&S1_Searchbool::report>("report", "Whether the report is found; cleared when the component wakes.")
      .field<&S1_Searchbool::trans>("trans", "Revealed once all three are found.")
      .method<&S1_Searchbool::clickpowder>("clickpowder", "Marks the powder found.")
      .method<&S1_Searchbool::clickbook>("clickbook", "Marks the book found.")
      .method<&S1_Searchbool::clickreport>("clickreport", "Marks the report found.");
}
