/*
 * Connects the localization service and the bus to one code-built scene "P" and launches the
 * engine in the constructor; tests then queue input and advance frames with `step`.
 */
#include "support/localization_world.h"

#include "engine/engine.h"

namespace test {

LocalizationWorld::LocalizationWorld(const std::string& language, CodeScenes::Builder build) {
  engine::registerEngineComponents(registry);
  registerGameComponents(registry);
  addGameResourceLoaders(resources);
  Lexora::LocalizationSys::Connect(&resources, language);
  // Subscribed before the launch, so game-state raises during start-up also reach the journal.
  EventHandler::GameStateChangeEvent.subscribe<&LocalizationWorld::OnGameStateChangeEvent>(this);
  // Runs when "P" is built, not here, so whatever `build` captures must live until then.
  scenes.add("P", [build = std::move(build)](engine::Scene& s) {
    engine::GameObject* sound = s.createObject("Sound");
    sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<SoundManager>();
    build(s);
  });
  engine::EngineSettings settings = settingsWithScenes({"P"});
  settings.language = language;
  engine = std::make_unique<engine::Engine>(settings, scenes, &resources);
  engine->setAudio(std::make_unique<BusJournal::Audio>(journal));
  engine->launch();
}

// Drops the engine while the journal, scenes and resources it works with are still alive.
LocalizationWorld::~LocalizationWorld() { engine.reset(); }

void LocalizationWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) engine->step(1.0 / 60);
}

void LocalizationWorld::space() { engine->input().pressKey(engine::Key::Space); }

void LocalizationWorld::press() { engine->input().buttonDown(); }

void LocalizationWorld::release() { engine->input().buttonUp(); }

engine::GameObject& LocalizationWorld::object(std::string_view path) const { return *engine->findObject(path); }

}  // namespace test
