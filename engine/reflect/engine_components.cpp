#include "engine/reflect/engine_components.h"

#include "engine/reflect/registry.h"

namespace engine {

// Each engine component type adds its registration call here as it is written.
void registerEngineComponents(Registry&) {}

}  // namespace engine
