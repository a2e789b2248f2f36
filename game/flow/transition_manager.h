#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/registry.h"
#include "engine/ui/canvas_group.h"
#include "game/core/enums.h"
#include "game/core/singleton.h"
#include "game/flow/isaveable.h"

/// Moves the player between scenes behind the full-screen overlay: fade out, save, record the
/// scene being left, swap the scenes, activate the new one, let listeners restore, fade in.
/// Also starts a new game's first scene and remembers the current scene in the save file.
class TransitionManager : public Singleton<TransitionManager>, public ISaveable {
 public:
  /// The menu scene's name.
  static constexpr std::string_view kMenuScene = "Menu";

  TransitionManager() : ISaveable("TransitionManager") {}

  /// The first story scene of a new game.
  std::string startScene;
  /// The full-screen overlay used for fades; opacity 1 hides the scene.
  engine::Ref<engine::ui::CanvasGroup> fadeCanvasGroup;
  /// Seconds every fade takes.
  float fadeDuration = 1;

  /// Starts the transition from scene `from` (empty: none) to scene `to`, unless a transition
  /// runs, a fade runs or the game state is not `GamePlay` (dropped silently). Names that are
  /// not scenes the transition can use are refused with one error line.
  void Transition(const std::string& from, const std::string& to);
  /// The ending's way back: the transition from the ending scene `ending` to the menu, whose save
  /// names the story scene the ending was entered from, so that continue resumes the story there
  /// instead of playing the ending again. Refused as `Transition` is.
  void LeaveEnding(const std::string& ending);
  /// A record with the scene to resume: the active scene, or while the menu is left the scene
  /// being gone to.
  GameSaveData GenerateSaveData() override;
  /// Transitions from the menu into the saved scene.
  void RestoreGameData(GameSaveData saveData) override;

  /// True while a fade runs.
  bool fading() const { return isFade; }
  /// True from the start of a transition to the end of its fade-in.
  bool transitioning() const;

 protected:
  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  engine::Routine TransitionToScene(std::string from, std::string to, std::optional<std::string> savedScene);
  engine::Routine Fade(float targetAlpha);
  void OnGameStateChangeEvent(GameState gameState);
  void OnStartNewGameEvent(int obj);
  bool scenesUsable(const std::string& from, const std::string& to) const;
  // Switches the overlay's input blocking.
  void blockInput(bool blocks);
  nlohmann::ordered_json dumpFading() const;

  bool isFade = false;
  bool canTransition = false;
  // The routine that runs now, from its first fade to its last; further transitions wait for it.
  engine::RoutineId transitionRoutine;
  // Set only during the save of a transition that leaves the menu: the scene it goes to, which
  // is what continue must resume (the active scene then is the menu or the persistent scene).
  std::optional<std::string> sceneBeingEntered;
  // The scene the last transition left (empty for a new game's first scene); the ending was
  // entered from it.
  std::string enteredFrom;
};

/// Makes `TransitionManager` placeable in scene files.
void registerTransitionManager(engine::Registry& reg);
