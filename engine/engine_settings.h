#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/game_config.h"

namespace engine {

/// What an engine is started with.
struct EngineSettings {
  GameConfig game;
  /// The persistent data folder (the save goes below it).
  std::filesystem::path dataFolder;
  /// The system language as a BCP-47 tag.
  std::string language = "en";
  /// Seed of the random generator, so that runs with the same seed repeat.
  uint64_t seed = 0;
  /// How long, in seconds, each frame step may spend building scenes that load in the background.
  /// Zero finishes each such load whole in the step after it was asked for, waiting for its
  /// files, so that scripted and headless runs repeat frame for frame; a player's window run
  /// gives it a slice (`kLoadSliceSeconds`), so that a large scene never stalls a frame.
  double loadSliceSeconds = 0;
};

/// The time a player's window run lets each frame step build loading scenes.
constexpr double kLoadSliceSeconds = 0.002;

}  // namespace engine
