#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/delegate.h"

namespace engine {

class Engine;

/// The named fields of the runner's `dump` line. The engine supplies frame, time, loaded scenes,
/// active scene, language and whether a save exists; game code adds its own fields (game state,
/// held items, whether a fade runs, …) as providers that return the field's current value.
///
/// The line's order is fixed so that two runs print identical bytes: frame, time, loadedScenes,
/// activeScene, then the added fields in the order they were first added, then language and
/// saveExists.
class DumpFields {
 public:
  /// The engine's dump fields, for code that reaches them without including the engine.
  static DumpFields& of(Engine& engine);

  /// Returns the current value of one field.
  using Provider = Delegate<nlohmann::ordered_json()>;

  /// Adds a field, or replaces the provider of a field with that name (keeping its place).
  /// Refuses, with an error line, a name the engine itself prints. A provider bound to an object
  /// must be removed before that object goes (in its onDisable or onDestroy).
  bool add(std::string name, Provider provider);
  /// Removes a field; nothing happens for a name that was never added.
  void remove(std::string_view name);
  /// The provider of an added field, or an empty one.
  Provider find(std::string_view name) const;

  /// Every field with its current value, in the line's order.
  nlohmann::ordered_json dump(const Engine& engine) const;

 private:
  struct Field {
    std::string name;
    Provider provider;
  };
  std::vector<Field> fields_;
};

/// A float as a JSON number with the float's shortest decimal form, so that 0.1f prints as 0.1
/// rather than as the double nearest to it (0.10000000149011612).
double jsonNumber(float value);

}  // namespace engine
