/*
 * Registers the reader type through the shared `registerDialogReaderFields`, adding no field of
 * its own.
 */
#include "game/dialog/dialog_type_system.h"

void registerDialogTypeSystem(engine::Registry& reg) {
  registerDialogReaderFields<DialogTypeSystem>(reg, "DialogTypeSystem");
}
