#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/game_config.h"

namespace engine {

/// Reads CONTENT/game.json into `out`. Strict like the scene loader: a missing or mistyped
/// required key ("name", "scenes"), an unknown key or a bad value fails with one line in `error`
/// ("game.json: scenes[1]: expected a string").
bool loadGameConfig(const std::filesystem::path& contentDir, GameConfig& out, std::string& error);

}  // namespace engine
