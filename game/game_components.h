#pragma once

namespace engine {
class Registry;
}

/// Registers every type of the game for scene files and data assets: the one list of the game's
/// registration functions, called once by the application after the engine's own.
void registerGameComponents(engine::Registry& reg);
