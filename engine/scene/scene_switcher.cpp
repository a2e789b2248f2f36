/*
 * Lets scene bindings load, unload and activate scenes by name through the engine. Load keeps each
 * operation it starts beside the scene's name, and Activate searches that list when the scene is
 * not loaded yet. If a load is still running, a routine waits for it and then activates the scene.
 */
#include "engine/scene/scene_switcher.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/registry.h"

namespace engine {

void SceneSwitcher::Load(std::string scene) {
  // Dropping finished loads here keeps the list down to those still running plus the new one.
  std::erase_if(loading_, [](const auto& entry) { return entry.second->isDone(); });
  AsyncOperationPtr load = engine().loadSceneAsync(scene);
  loading_.emplace_back(std::move(scene), std::move(load));
}

void SceneSwitcher::Unload(std::string scene) { engine().unloadSceneAsync(scene); }

void SceneSwitcher::Activate(std::string scene) {
  if (Scene* loaded = engine().findScene(scene)) {
    engine().setActiveScene(loaded);
    return;
  }
  const auto pending = std::find_if(loading_.begin(), loading_.end(), [&scene](const auto& entry) {
    return entry.first == scene && !entry.second->isDone();
  });
  if (pending == loading_.end()) {
    log::error("SceneSwitcher: cannot activate scene \"" + scene + "\": it is neither loaded nor loading");
    return;
  }
  startRoutine(activateWhenLoaded(std::move(scene), pending->second));
}

Routine SceneSwitcher::activateWhenLoaded(std::string scene, AsyncOperationPtr load) {
  co_await WaitFor(std::move(load));
  // The name is looked up again after the wait because a finished operation does not prove the
  // scene is there; if it is absent, the active scene stays as it was.
  if (Scene* loaded = engine().findScene(scene)) engine().setActiveScene(loaded);
}

void registerSceneSwitcher(Registry& registry) {
  registry.component<SceneSwitcher>("SceneSwitcher")
      .method<&SceneSwitcher::Load>(
          "Load", "Starts loading the named scene of the game's list in the background, over the loaded ones.")
      .method<&SceneSwitcher::Unload>("Unload", "Unloads the named scene at the end of the frame.")
      .method<&SceneSwitcher::Activate>(
          "Activate", "Makes the named scene the active one: at once when loaded, else once its load finishes.");
}

}  // namespace engine
