#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/codec.h"

namespace engine {
class Registry;
struct ComponentType;
struct Field;
}  // namespace engine

namespace check {

/// Reads a component's fields by the names its registration gives them, as scene files name
/// them: how the checks reach a keypad's answers or a tile's number (private members of classes
/// that several puzzle kinds share) without naming the C++ classes. A field that is missing or
/// of another kind reads as empty.
class FieldReader {
 public:
  FieldReader(const engine::Registry& registry, const engine::Component& component);

  /// True when the component's type registers a field of that name.
  bool has(std::string_view name) const;
  /// A whole-number field.
  std::optional<int> integer(std::string_view name) const;
  /// A boolean field.
  std::optional<bool> flag(std::string_view name) const;
  /// An enumeration field, as its number.
  std::optional<int64_t> enumeration(std::string_view name) const;
  /// A text field.
  std::optional<std::string> text(std::string_view name) const;
  /// A list of texts.
  std::vector<std::string> texts(std::string_view name) const;
  /// A list of whole numbers.
  std::vector<int> integers(std::string_view name) const;
  /// A reference to an object.
  const engine::GameObject* object(std::string_view name) const;
  /// A reference to a component.
  const engine::Component* component(std::string_view name) const;
  /// A list of component references, in order; an empty entry is null.
  std::vector<const engine::Component*> components(std::string_view name) const;

 private:
  const void* slot(std::string_view name, engine::Codec::Kind kind) const;
  const engine::Field* field(std::string_view name) const;

  const engine::ComponentType* type_;
  const void* self_ = nullptr;
};

}  // namespace check
