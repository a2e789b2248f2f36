#pragma once

namespace engine {
class Registry;
}

/// Registers the shared enumerations for scene files and data assets, by their value names.
void registerCoreTypes(engine::Registry& reg);
