/*
 * Turns a call to dateover into a game-pass event carrying the name from the bound record.
 */
#include "game/scenes/s1_box_key_get.h"

#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"

void S1_BoxKeyGet::dateover() {
  // Without a record there is no name to send, so no event is raised.
  if (!gameData) {
    reportMissing(reportedData, *this, "S1_BoxKeyGet", "gameData");
    return;
  }
  EventHandler::CallGamePassEvent(gameData->gameName);
}

void registerS1_BoxKeyGet(engine::Registry& reg) {
  reg.component<S1_BoxKeyGet>("S1_BoxKeyGet")
      .field<&S1_BoxKeyGet::gameData>("gameData", "The record whose gameName names the mini-game.")
      .method<&S1_BoxKeyGet::dateover>("dateover", "Reports the mini-game of gameData as solved.");
}
