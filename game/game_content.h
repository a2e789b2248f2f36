#pragma once

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_config.h"
#include "engine/scene/scene_loader.h"

/// One content folder wired as every run of the game wires it: a registry of the engine's and
/// the game's types, the folder's resources with the game's own loaders, and a scene loader over
/// both. Its parts refer to each other, so it stays where it was made.
class GameContent {
 public:
  /// The wiring for the folder `dir`, whose game.json has been read into `game`.
  GameContent(const std::filesystem::path& dir, const engine::GameConfig& game);
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  /// Every component, data asset and record type content may name.
  engine::Registry& registry() { return registry_; }
  /// The folder's resources by extension-less path.
  engine::Resources& resources() { return resources_; }
  /// Reads and builds the folder's scene files.
  engine::SceneLoader& loader() { return loader_; }

 private:
  // Filled before the resources and the loader, which keep a reference to it.
  static engine::Registry& registered(engine::Registry& registry);

  engine::Registry registry_;
  engine::Resources resources_;
  engine::SceneLoader loader_;
};
