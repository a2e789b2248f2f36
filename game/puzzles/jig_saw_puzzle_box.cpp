/*
 * Ties the puzzle to the scene-loaded event: while enabled it listens, and each event either
 * starts the puzzle or, once isover is set, replays OnFinish. Solving it sets that flag and saves.
 */
#include "game/puzzles/jig_saw_puzzle_box.h"

#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/flow/save_load_manager.h"

namespace Varnholt::Knotwork {

void JigSawPuzzleBox::onEnable() {
  EventHandler::AfterSceneLoadedEvent.subscribe<&JigSawPuzzleBox::OnAfterSceneLoadedEvent>(this);
}

void JigSawPuzzleBox::onDisable() {
  // Must name the same method and object as the subscription in onEnable, or the handler would
  // stay attached.
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&JigSawPuzzleBox::OnAfterSceneLoadedEvent>(this);
}

void JigSawPuzzleBox::OnAfterSceneLoadedEvent() {
  if (isover)
    OnFinish.invoke();
  else
    StartGame();
}

void JigSawPuzzleBox::EndGame() {
  announce();
  // Set before OnFinish and the save, so both find the puzzle over; a scene-loaded event raised
  // from either would run OnFinish, not StartGame.
  isover = true;
  OnFinish.invoke();
  if (SaveLoadManager* saves = SaveLoadManager::Instance())
    saves->Save();
  else
    reportMissing(reportedSaveManager, *this, "JigSawPuzzleBox", "SaveLoadManager instance");
}

void registerJigSawPuzzleBox(engine::Registry& reg) {
  auto builder = JigSawPuzzleBox::registerHead<JigSawPuzzleBox>(reg, "JigSawPuzzleBox");
  builder
      .field<&JigSawPuzzleBox::OnFinish>("OnFinish",
                                         "Runs when the puzzle is solved, or at a scene load once it is over.")
      .field<&JigSawPuzzleBox::isover>("isover",
                                       "Set once the puzzle is solved; then a scene load runs OnFinish instead.");
  JigSawPuzzleBox::registerTail(builder);
  builder.method<&JigSawPuzzleBox::OnAfterSceneLoadedEvent>(
      "OnAfterSceneLoadedEvent", "Starts the puzzle, or runs OnFinish when it is already over.");
}

}  // namespace Varnholt::Knotwork
