#pragma once

#include <string_view>

namespace engine {
class Component;
}

/// Writes the one error line for puzzle content that breaks a rule the puzzle relies on, naming
/// the class and the object: "SequenceEqualJigSaw on Room/Pieces: correctOrder is shorter than
/// the pieces found.".
void reportContentError(const engine::Component& who, std::string_view className, std::string_view problem);
