#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/registry.h"

namespace engine {

/// How the reference and the schema name a field's type: "int", "Vec2", "ref to Image",
/// "picture", "list of text", an enumeration's or record's registered name.
std::string fieldTypeName(const Codec& codec, const Registry& registry);

/// Whether a registered component class is one of the engine's own (`engine::` classes) rather
/// than the game's.
bool isEngineClass(std::type_index type);

/// The name of a resource class in content terms: "picture", "sound", "font", "text asset",
/// "video", or a data asset's registered name.
std::string resourceKindName(std::type_index resourceClass, const Registry& registry);

/// A field value as the reference and schema show it: `writeValue`'s JSON with every number that
/// came from a float written as that float's shortest form (0.1, not 0.10000000149011612).
nlohmann::json fieldDefault(const Field& field, const void* instance, const Registry& registry);

}  // namespace engine
