#pragma once

#include <string>

#include "engine/reflect/registry.h"

namespace engine {

/// The content author's reference, as Markdown, read from the registry itself: every component
/// type (the engine's, then the game's) with its fields (name, type, default, meaning) and
/// bindable operations (name, argument kind, meaning), the records and data assets with their
/// fields, the enumerations with their names, and the extra object keys. Everything a scene
/// file, a data asset or a callback list can name is in it, and nothing else.
std::string componentReference(const Registry& registry);

}  // namespace engine
