/*
 * Runs a real engine over code-built scenes: the constructor registers builders, `launch` starts
 * the engine, and `enter` changes rooms with the bus events around it.
 */
#include "support/game_world.h"

#include "engine/engine.h"

namespace test {

// Rooms {"A"} give the scene list {"P", "Menu", "A"}. Builders are looked up by name when a scene
// is read, so they can be added after the engine exists.
GameWorld::GameWorld(std::vector<std::string> rooms, CodeScenes::Builder persistent)
    : engine(std::make_unique<engine::Engine>(settings(folder.path(), std::move(rooms)), scenes, &resources)) {
  engine->setAudio(std::make_unique<BusJournal::Audio>(journal));
  scenes.add("P", [persistent = std::move(persistent)](engine::Scene& s) {
    engine::GameObject* sound = s.createObject("Sound");
    sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<SoundManager>();
    persistent(s);
  });
  scenes.add("Menu", [](engine::Scene&) {});
}

GameWorld::~GameWorld() = default;

void GameWorld::launch() {
  engine->launch();
  step();
}

void GameWorld::step() { engine->step(1.0 / 60); }

void GameWorld::enter(const std::string& from, const std::string& to) {
  if (!from.empty()) {
    EventHandler::CallBeforeSceneUnloadEvent();
    engine->unloadSceneAsync(from);
  }
  engine::AsyncOperationPtr load = engine->loadSceneAsync(to);
  // Frames drive the load; the cap of ten keeps one that never completes from hanging the test.
  for (int i = 0; i < 10 && !load->isDone(); ++i) step();
  engine->setActiveScene(engine->findScene(to));
  EventHandler::CallAfterSceneLoadedEvent();
}

engine::GameObject& GameWorld::object(std::string_view path) const {
  engine::GameObject* found = engine->findObject(path);
  if (!found) throw std::runtime_error("no object " + std::string(path));
  return *found;
}

}  // namespace test
