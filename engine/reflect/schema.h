#pragma once

#include <string>

#include "engine/reflect/registry.h"

namespace engine {

/// A JSON Schema (draft 2020-12) of the content files, derived from the registry: a document is
/// a scene file (`name` and `objects`), game.json (`name` and `scenes`) or a data asset (`type`
/// and its fields). Every component entry, field, enumeration name, reference, resource path and
/// callback list is described with its type, default and meaning, so an editor validates and
/// completes a scene file as it is typed. Returned as indented JSON text.
std::string contentSchema(const Registry& registry);

}  // namespace engine
