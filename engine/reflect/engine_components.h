#pragma once

namespace engine {

class Registry;

/// Registers the engine's own component types (their names in scene files). This is the one
/// place where they are listed; the application calls it before its game's registrations.
void registerEngineComponents(Registry& registry);

}  // namespace engine
