#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/worker_pool.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/delegate.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/debug/dump_fields.h"
#include "engine/engine_settings.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/scene_pointer.h"
#include "engine/platform/input.h"
#include "engine/platform/system.h"
#include "engine/render/draw_layer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_source.h"
#include "engine/time/async_operation.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Resources;
namespace ui {
class UiSystem;
}

/// Owns the scenes and everything in them, the clocks, input and routines, and runs the frame
/// step. Everything happens on the thread that calls `step`; only the reading of scene files and
/// the decoding of their pictures and sounds for asynchronous loads run on worker threads.
class Engine {
 public:
  /// Name of the scene that holds the objects marked to survive scene unloads.
  static constexpr std::string_view kHoldingSceneName = "DontDestroyOnLoad";

  Engine(EngineSettings settings, SceneSource& scenes, Resources* resources = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const GameConfig& config() const { return settings_.game; }
  const std::filesystem::path& dataFolder() const { return settings_.dataFolder; }
  const std::string& languageTag() const { return settings_.language; }
  SystemLanguage systemLanguage() const { return classifyLanguage(settings_.language); }
  /// The content's resources; only engines started without them (small tests) lack them.
  Resources& resources() const;
  /// Where sound goes: the platform's device, or one that records what plays (headless, tests).
  AudioDevice& audio() const { return *audio_; }
  /// Replaces the audio device; the platform sets it before launch, while nothing sounds.
  void setAudio(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Input& input() { return input_; }
  Scheduler& scheduler() { return scheduler_; }
  /// The user-interface layer: canvases, their pointer events and the pointer-over test.
  ui::UiSystem& ui() { return *ui_; }
  /// Takes, in the pointer phase, each press that no user-interface element took and every
  /// release. It starts bound to the engine's `ScenePointer`, which hands them to the handlers on
  /// the object whose collider is under the pointer; code may bind its own instead.
  Delegate<void(const ScenePress&)>& scenePointer() { return scenePointer_; }
  /// The engine's own delivery of scene presses to `ScenePointerHandler` components.
  ScenePointer& scenePresses() { return scenePresses_; }
  /// The window's (or the headless screen's) size in pixels; the game's reference resolution
  /// until a platform sets it.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  /// The fields of the runner's dump line; game code adds its own.
  DumpFields& dumpFields() { return dumpFields_; }
  /// What the last frame step drew, for the backend to execute.
  const DrawList& drawList() const { return renderer_.drawList(); }
  /// Builds the draw list and finds the main camera.
  Renderer& renderer() { return renderer_; }
  /// Point queries over the scenes' colliders.
  Physics2D& physics() { return physics_; }
  /// Adds a layer drawn over the scene each frame, after the layers added before it.
  void addDrawLayer(DrawLayer& layer) { renderer_.addLayer(layer); }
  /// Stops drawing a layer (one that is going away must be removed first).
  void removeDrawLayer(DrawLayer& layer) { renderer_.removeLayer(layer); }
  /// The tweens, sequences and delayed calls; advanced after routines.
  TweenManager& tweens() { return tweens_; }
  /// The one seeded generator that shakes and random effects draw from.
  Random& random() { return random_; }

  /// Loads the first scene of the game's list at once and makes it active: its objects wake and
  /// are enabled before the first frame step. False (with an error line) when it fails to load.
  bool launch();
  /// The same with the first scene already built (in a scene of this engine that is not live).
  void launch(std::unique_ptr<Scene> persistent);

  /// Runs one frame step that lasted `realSeconds`:
  ///  1. input and clocks; 2. finish scene loads; 3. start new components;
  ///  4. pointer events (with the presentation layer); 5. per-frame steps; 6. routines;
  ///  7. tweens; 8. draw; 9. tear down what was destroyed and run queued unloads.
  void step(double realSeconds);

  // Scenes ------------------------------------------------------------------------------------

  /// Loads a scene of the game's list additively; its objects exist from the start of the next
  /// frame step (for a scene whose unload is queued, of the step after the unload). False (one
  /// error line) for a name not in the list, a scene already loaded or loading, or a file that
  /// fails to load.
  bool loadScene(std::string_view name);
  /// Loads a scene additively in the background; the operation is done in a later frame step
  /// (failed, with one error line, as `loadScene` refuses, or when the file does not load).
  AsyncOperationPtr loadSceneAsync(std::string_view name);
  /// Unloads a loaded scene at the end of this frame step; the operation is done from then on.
  /// The persistent scene (the first of the list) is never unloaded: one error line, failed.
  AsyncOperationPtr unloadSceneAsync(std::string_view name);
  /// Loaded scenes in load order (the holding scene is not among them).
  const std::vector<Scene*>& loadedScenes() const { return loadedOrder_; }
  /// The loaded scene with that name, or null.
  Scene* findScene(std::string_view name) const;
  Scene* activeScene() const { return active_; }
  /// Makes a loaded scene the active one; false for a scene that is not loaded.
  bool setActiveScene(Scene* scene);
  /// True when the name is one of the game's scenes.
  bool hasScene(std::string_view name) const;
  /// Adds an empty, live scene that is not from the list (tests and tools build in it).
  Scene& createScene(std::string name);
  /// The always-loaded scene of objects that survive unloads.
  Scene& holdingScene() { return *holding_; }

  // Objects -----------------------------------------------------------------------------------

  /// Marks an object and everything below it destroyed at once; they are torn down (disable,
  /// destroy, free) at the end of the frame step.
  void destroy(GameObject* object);
  /// Marks one component destroyed; it is torn down at the end of the frame step.
  void destroy(Component* component);
  /// Moves a root object (or the root above it) to the holding scene, so it survives unloads.
  void dontDestroyOnLoad(GameObject* object);

  // Finding components and tagged objects over the scenes: engine/scene/scene_query.h.

  /// The object at "Scene/Path/To/Object" (active or not), or null.
  GameObject* findObject(std::string_view path) const;

  /// Asks the application to quit after this frame step.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Raised when the app goes to the background, where the system may end it without a word:
  /// the moment to save. The platform then holds the game still until it is back.
  Event<>& backgrounded() { return backgrounded_; }
  /// Asks the platform to ask the player whether to quit; a yes becomes a quit request.
  void askToQuit() { quitAsked_ = true; }
  /// The pending question of `askToQuit`, taken once by the platform that asks it.
  bool takeQuitQuestion() { return std::exchange(quitAsked_, false); }

  // Called by objects and components when their state changes -------------------------------

  /// Brings the object's subtree to its current active state: wake-up and enable for what became
  /// active, disable (and the end of routines) for what left the active hierarchy.
  void refreshActivation(GameObject& object);
  /// Runs wake-up, enable or disable for one component whose own state changed.
  void refreshEnabled(Component& component);
  /// The stable order of objects or components changed; the per-frame list is rebuilt.
  void markOrderChanged() {
    updateListDirty_ = true;
    ++orderVersion_;
  }
  /// Changes whenever the set or stable order of active objects and components may have changed;
  /// caches of per-object data compare it to know when to collect again.
  uint64_t orderVersion() const { return orderVersion_; }

  /// Calls `visit` for every object active in the hierarchy, in the stable order.
  template <typename Visit>
  void forEachActiveObject(Visit&& visit) const {
    for (Scene* scene : loadedOrder_)
      for (const auto& root : scene->roots()) visitActive(*root, visit);
    for (const auto& root : holding_->roots()) visitActive(*root, visit);
  }

 private:
  struct ReadScene {
    std::unique_ptr<SceneSource::Document> document;
    std::string error;
  };
  // A load on its way: read on a worker, then built a slice at a time, then attached. Members
  // go in reverse order, so the build goes before the document and scene it refers to.
  struct PendingLoad {
    std::string name;
    AsyncOperationPtr operation;     // null for an immediate load
    std::future<ReadScene> reading;  // valid until the read is taken
    std::unique_ptr<SceneSource::Document> document;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneSource::Build> build;  // null once the scene is built
  };
  struct PendingUnload {
    Scene* scene;
    AsyncOperationPtr operation;
  };

  template <typename Visit>
  static void visitActive(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (size_t i = 0; i < object.childCount(); ++i) visitActive(*object.child(i), visit);
  }
  bool unloadQueued(std::string_view name) const;
  bool refuseLoad(std::string_view name) const;
  std::unique_ptr<Scene> buildScene(const std::string& name, const SceneSource::Document& doc);
  void attachScene(std::unique_ptr<Scene> scene);
  void finishLoads();
  bool advanceLoad(PendingLoad& load, std::chrono::steady_clock::time_point deadline);
  void startComponents();
  void updateComponents();
  void rebuildUpdateList();
  void tearDownDestroyed();
  void unloadScenes();
  void activate(GameObject& object);
  // Marks the object's subtree active in the hierarchy, as its flags say, without any step.
  void settleActive(GameObject& object);
  // Runs wake-up and enable over a settled subtree, object by object in hierarchy order.
  void wakeTree(GameObject& object);
  // Wake-up (first time only) and enable of an active object's components, in order.
  void wakeComponents(GameObject& object);
  void deactivate(GameObject& object);
  void enable(Component& component);
  void disable(Component& component);
  void markDestroyed(GameObject& object);
  void tearDown(GameObject& object);
  void disableTree(GameObject& object);
  void destroyTree(GameObject& object);
  static AsyncOperationPtr finished(bool ok);

  EngineSettings settings_;
  SceneSource& sceneSource_;
  Resources* resources_;
  Clock clock_;
  std::unique_ptr<AudioDevice> audio_ = std::make_unique<RecordingAudioDevice>(clock_);
  Input input_;
  Scheduler scheduler_{clock_};
  Vec2 screenSize_;
  DumpFields dumpFields_;
  Renderer renderer_{*this};
  Physics2D physics_{*this};
  Random random_;
  TweenManager tweens_{random_};
  std::unique_ptr<ui::UiSystem> ui_;  // after the renderer: it draws as one of its layers
  ScenePointer scenePresses_{*this};
  Delegate<void(const ScenePress&)> scenePointer_ =
      Delegate<void(const ScenePress&)>::bind<&ScenePointer::deliver>(&scenePresses_);

  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::vector<Scene*> loadedOrder_;
  std::unique_ptr<Scene> holding_;
  Scene* active_ = nullptr;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<PendingUnload> pendingUnloads_;

  std::vector<Handle> startQueue_;
  std::vector<Handle> starting_;
  std::vector<Component*> updateList_;
  bool updateListDirty_ = true;
  uint64_t orderVersion_ = 0;
  std::vector<Handle> destroyQueue_;
  bool quitRequested_ = false;
  bool quitAsked_ = false;
  Event<> backgrounded_;
  // Reads scenes and decodes their media for asynchronous loads. Its work names only the scene
  // source and the resources (which outlive the engine) and shared state.
  WorkerPool workers_;
};

}  // namespace engine
