/*
 * Registers DialogSystem through the field list it shares with DialogTypeSystem.
 */
#include "game/dialog/dialog_system.h"

void registerDialogSystem(engine::Registry& reg) { registerDialogReaderFields<DialogSystem>(reg, "DialogSystem"); }
