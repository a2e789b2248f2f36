#include "engine/reflect/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_switcher.h"

namespace engine {

// Each engine component type adds its registration call here as it is written.
void registerEngineComponents(Registry& registry) {
  registerSceneSwitcher(registry);
  registerAudioSource(registry);
}

}  // namespace engine
