#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/time/async_operation.h"

namespace engine {

class Registry;

/// Loads, unloads and activates scenes from scene bindings (a button's click list, a script's
/// `call`), so that content can move between scenes without game code.
class SceneSwitcher : public Component {
 public:
  /// Starts loading a scene of the game's list additively in the background.
  void Load(std::string scene);
  /// Unloads a loaded scene at the end of this frame step.
  void Unload(std::string scene);
  /// Makes the scene active: at once when it is loaded, else as soon as a load this switcher
  /// started finishes. An error line when it is neither loaded nor loading.
  void Activate(std::string scene);

 private:
  Routine activateWhenLoaded(std::string scene, AsyncOperationPtr load);

  std::vector<std::pair<std::string, AsyncOperationPtr>> loading_;
};

/// Registers SceneSwitcher and its operations Load, Unload and Activate (each takes a scene name).
void registerSceneSwitcher(Registry& registry);

}  // namespace engine
