/*
 * Builds a content folder's registry, resources and loader in the order they depend on.
 */
#include "game/game_content.h"

#include "engine/reflect/engine_components.h"
#include "game/game_components.h"

engine::Registry& GameContent::registered(engine::Registry& registry) {
  engine::registerEngineComponents(registry);
  registerGameComponents(registry);
  return registry;
}

// Members initialise in declaration order, so `registry_` is filled before `loader_` receives it.
GameContent::GameContent(const std::filesystem::path& dir, const engine::GameConfig& game)
    : resources_(dir, &registered(registry_), game.resources), loader_(registry_, resources_, dir) {
  addGameResourceLoaders(resources_);
  resources_.setPixelsPerUnit(game.pixelsPerUnit);
}
