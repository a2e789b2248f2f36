#include "game/flow/transition_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/core/scene_name_attribute.h"
#include "game/flow/save_load_manager.h"

namespace {

constexpr std::string_view kFadingField = "fading";

// The two opacities count as equal when their difference is below a millionth of the larger
// magnitude, or below eight times the smallest positive float near zero.
bool approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

void TransitionManager::onEnable() {
  EventHandler::GameStateChangeEvent.subscribe<&TransitionManager::OnGameStateChangeEvent>(this);
  EventHandler::StartNewGameEvent.subscribe<&TransitionManager::OnStartNewGameEvent>(this);
  engine().dumpFields().add(std::string(kFadingField),
                            engine::DumpFields::Provider::bind<&TransitionManager::dumpFading>(this));
}

void TransitionManager::onDisable() {
  EventHandler::GameStateChangeEvent.unsubscribe<&TransitionManager::OnGameStateChangeEvent>(this);
  EventHandler::StartNewGameEvent.unsubscribe<&TransitionManager::OnStartNewGameEvent>(this);
  engine::DumpFields& fields = engine().dumpFields();
  if (fields.find(kFadingField) == engine::DumpFields::Provider::bind<&TransitionManager::dumpFading>(this))
    fields.remove(kFadingField);
}

void TransitionManager::start() {
  if (!fadeCanvasGroup)
    engine::log::error("TransitionManager: fadeCanvasGroup is not assigned; scenes change without a fade.");
  SaveableRegister();
}

bool TransitionManager::transitioning() const { return engine().scheduler().running(transitionRoutine); }

void TransitionManager::Transition(const std::string& from, const std::string& to) {
  if (isFade || !canTransition || transitioning()) return;
  transitionRoutine = startRoutine(TransitionToScene(from, to, std::nullopt));
}

void TransitionManager::LeaveEnding(const std::string& ending) {
  if (isFade || !canTransition || transitioning()) return;
  // An ending entered from the menu (a save that named it) has no story scene before it.
  std::optional<std::string> resume;
  if (!enteredFrom.empty() && enteredFrom != kMenuScene) resume = enteredFrom;
  transitionRoutine = startRoutine(TransitionToScene(ending, std::string(kMenuScene), std::move(resume)));
}

bool TransitionManager::scenesUsable(const std::string& from, const std::string& to) const {
  const std::string& persistent = engine().config().scenes.front();
  std::string problem;
  if (!engine().hasScene(to))
    problem = inQuotes(to) + " is not a scene of the game";
  else if (to == persistent)
    problem = inQuotes(to) + " is the persistent scene, which is loaded once";
  else if (to != from && engine().findScene(to))
    problem = inQuotes(to) + " is already loaded";
  else if (from == persistent)
    problem = "the persistent scene " + inQuotes(from) + " is never unloaded";
  else if (!from.empty() && !engine().findScene(from))
    problem = inQuotes(from) + " is not a loaded scene";
  if (problem.empty()) return true;
  engine::log::error("TransitionManager: no transition from " + inQuotes(from) + " to " + inQuotes(to) + ": " +
                     problem);
  return false;
}

engine::Routine TransitionManager::TransitionToScene(std::string from, std::string to,
                                                     std::optional<std::string> savedScene) {
  // Refused before the first fade, so the game stays where it was and the overlay as it was.
  if (!scenesUsable(from, to)) co_return;

  // The overlay takes every tap from the first frame of the fade-out to the last of the fade-in:
  // the scene being left must not change after its save, nor the new one before its restore.
  blockInput(true);
  engine::RoutineId fade = startRoutine(Fade(1));
  if (engine().scheduler().running(fade)) co_await engine::WaitRoutine(fade);

  if (!from.empty()) {
    if (from == kMenuScene) sceneBeingEntered = to;
    if (savedScene) sceneBeingEntered = std::move(savedScene);
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    sceneBeingEntered.reset();
    EventHandler::CallBeforeSceneUnloadEvent();
    co_await engine::WaitFor(engine().unloadSceneAsync(from));
  }

  engine::AsyncOperationPtr load = engine().loadSceneAsync(to);
  co_await engine::WaitFor(load);
  // A scene whose file went missing since launch: bring back the scene that was left, so the
  // player is not stranded in the persistent scene alone.
  std::string arrivedFrom = from;
  if (load->failed() && !from.empty()) {
    load = engine().loadSceneAsync(from);
    co_await engine::WaitFor(load);
    arrivedFrom.clear();
  }
  if (!load->failed()) {
    enteredFrom = std::move(arrivedFrom);
    engine().setActiveScene(engine().loadedScenes().back());
    EventHandler::CallAfterSceneLoadedEvent();
  }

  fade = startRoutine(Fade(0));
  if (engine().scheduler().running(fade)) co_await engine::WaitRoutine(fade);
  blockInput(false);
}

void TransitionManager::blockInput(bool blocks) {
  if (engine::ui::CanvasGroup* group = fadeCanvasGroup.get()) group->setBlocksRaycasts(blocks);
}

engine::Routine TransitionManager::Fade(float targetAlpha) {
  // Without an overlay the fade still takes its frames, from the opposite opacity, so that the
  // transition's steps come in the same frames and order as with one.
  float alpha = fadeCanvasGroup ? fadeCanvasGroup->alpha() : 1 - targetAlpha;
  isFade = true;
  // A duration of zero or less lands at once; the step is otherwise finite, never NaN.
  const bool instant = !(fadeDuration > 0);
  const float speed = instant ? 0 : std::abs(alpha - targetAlpha) / fadeDuration;
  while (!approximately(alpha, targetAlpha)) {
    const float gap = targetAlpha - alpha;
    const float step = speed * engine().clock().deltaTime();
    alpha = instant || std::abs(gap) <= step ? targetAlpha : alpha + std::copysign(step, gap);
    if (engine::ui::CanvasGroup* group = fadeCanvasGroup.get()) group->setAlpha(alpha);
    co_await engine::NextFrame{};
    // The overlay may be destroyed while the fade waits; the fade then goes on without it.
    if (const engine::ui::CanvasGroup* group = fadeCanvasGroup.get()) alpha = group->alpha();
  }
  isFade = false;
}

void TransitionManager::OnGameStateChangeEvent(GameState gameState) {
  canTransition = gameState == GameState::GamePlay;
}

void TransitionManager::OnStartNewGameEvent(int) {
  // Bypasses the fade and state tests; the menu refuses a new game while a transition runs.
  transitionRoutine = startRoutine(TransitionToScene(std::string(kMenuScene), startScene, std::nullopt));
}

GameSaveData TransitionManager::GenerateSaveData() {
  GameSaveData data;
  if (sceneBeingEntered)
    data.currentScene = *sceneBeingEntered;
  else if (const engine::Scene* active = engine().activeScene())
    data.currentScene = active->name();
  return data;
}

void TransitionManager::RestoreGameData(GameSaveData saveData) {
  Transition(std::string(kMenuScene), saveData.currentScene.value_or(std::string()));
}

nlohmann::ordered_json TransitionManager::dumpFading() const { return isFade; }

void registerTransitionManager(engine::Registry& reg) {
  reg.component<TransitionManager>("TransitionManager")
      .field<&TransitionManager::startScene>("startScene", "The first story scene of a new game.")
      .attribute<SceneNameAttribute>()
      .field<&TransitionManager::fadeCanvasGroup>("fadeCanvasGroup",
                                                  "The full-screen overlay used for fades; opacity 1 hides the scene.")
      .field<&TransitionManager::fadeDuration>("fadeDuration", "Seconds every fade takes.");
}
