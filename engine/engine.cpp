#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/base/log.h"
#include "engine/base/quote.h"
#include "engine/ui/ui_system.h"

namespace engine {

Engine::Engine(EngineSettings settings, SceneSource& scenes, Resources* resources)
    : settings_(std::move(settings)),
      sceneSource_(scenes),
      resources_(resources),
      screenSize_(settings_.game.referenceResolution),
      ui_(std::make_unique<ui::UiSystem>(*this)),
      holding_(std::make_unique<Scene>(*this, std::string(kHoldingSceneName))) {
  holding_->live_ = true;
  random_.setSeed(settings_.seed);
}

Engine::~Engine() {
  // Everything still loaded ends the way an unload ends it: disable, then destroy, then free.
  pendingLoads_.clear();
  pendingUnloads_.clear();
  for (Scene* scene : loadedOrder_) pendingUnloads_.push_back({scene, std::make_shared<AsyncOperation>()});
  unloadScenes();
  for (const auto& root : holding_->roots()) destroy(root.get());
  tearDownDestroyed();
}

Resources& Engine::resources() const {
  assert(resources_ && "this engine was started without resources");
  return *resources_;
}

AsyncOperationPtr Engine::finished(bool ok) {
  auto op = std::make_shared<AsyncOperation>();
  op->finish(ok);
  return op;
}

// Frame step ---------------------------------------------------------------------------------

void Engine::step(double realSeconds) {
  input_.beginFrame();
  clock_.advance(realSeconds);
  finishLoads();
  startComponents();
  ui_->routePointer();
  updateComponents();
  scheduler_.resumeReady();
  tweens_.advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
  renderer_.build();
  tearDownDestroyed();
  unloadScenes();
}

void Engine::startComponents() {
  // Components first enabled while this phase runs start in the next frame step.
  starting_.swap(startQueue_);
  for (Handle h : starting_) {
    auto* c = static_cast<Component*>(Object::resolve(h));
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  starting_.clear();
}

void Engine::updateComponents() {
  if (updateListDirty_) rebuildUpdateList();
  // The list only changes here, so walking it while steps create or destroy things is safe;
  // each entry is checked again because an earlier step may have changed it. The check reads
  // the component alone (its mirror of the owner's state), which keeps the pass to one cache
  // line per component.
  for (Component* c : updateList_)
    if (c->started_ && c->enabled_ && c->ownerActive_ && !c->destroyed()) c->update();
}

void Engine::rebuildUpdateList() {
  updateList_.clear();
  forEachActiveObject([this](GameObject& o) {
    for (const auto& c : o.components()) updateList_.push_back(c.get());
  });
  updateListDirty_ = false;
}

// Scenes -------------------------------------------------------------------------------------

bool Engine::hasScene(std::string_view name) const {
  const auto& list = settings_.game.scenes;
  return std::find(list.begin(), list.end(), name) != list.end();
}

Scene* Engine::findScene(std::string_view name) const {
  for (Scene* scene : loadedOrder_)
    if (scene->name() == name) return scene;
  return nullptr;
}

bool Engine::setActiveScene(Scene* scene) {
  if (!scene || std::find(loadedOrder_.begin(), loadedOrder_.end(), scene) == loadedOrder_.end()) return false;
  active_ = scene;
  return true;
}

Scene& Engine::createScene(std::string name) {
  auto scene = std::make_unique<Scene>(*this, std::move(name));
  Scene& raw = *scene;
  attachScene(std::move(scene));
  return raw;
}

bool Engine::launch() {
  if (settings_.game.scenes.empty()) {
    log::error("game.json: scenes: the list is empty; the first scene is the persistent one");
    return false;
  }
  const std::string& first = settings_.game.scenes.front();
  std::string error;
  std::unique_ptr<SceneSource::Document> doc = sceneSource_.read(first, error);
  std::unique_ptr<Scene> scene = doc ? buildScene(first, *doc) : nullptr;
  if (!doc) log::errorLines(error);
  if (!scene) return false;
  launch(std::move(scene));
  return true;
}

void Engine::launch(std::unique_ptr<Scene> persistent) {
  assert(persistent && &persistent->engine() == this && !persistent->live());
  Scene* raw = persistent.get();
  attachScene(std::move(persistent));
  active_ = raw;
}

std::unique_ptr<Scene> Engine::buildScene(const std::string& name, const SceneSource::Document& doc) {
  auto scene = std::make_unique<Scene>(*this, name);
  std::string error;
  if (sceneSource_.build(doc, *scene, error)) return scene;
  log::errorLines(error);
  return nullptr;
}

bool Engine::unloadQueued(std::string_view name) const {
  return std::any_of(pendingUnloads_.begin(), pendingUnloads_.end(),
                     [&](const PendingUnload& unload) { return unload.scene->name() == name; });
}

bool Engine::refuseLoad(std::string_view name) const {
  if (!hasScene(name)) {
    log::error("Scene " + quote(name) + " is not in the game's scene list");
    return true;
  }
  // One copy of a scene at a time: a second would duplicate every object, and paths ("Scene/Obj")
  // would name only the first. A scene whose unload is queued may be asked for again: the new
  // copy waits in `finishLoads` until the old one is gone.
  const bool loaded = findScene(name) && !unloadQueued(name);
  const bool loading = std::any_of(pendingLoads_.begin(), pendingLoads_.end(),
                                   [&](const PendingLoad& load) { return load.name == name; });
  if (!loaded && !loading) return false;
  log::error("Scene " + quote(name) + (loaded ? " is already loaded" : " is already loading"));
  return true;
}

bool Engine::loadScene(std::string_view name) {
  if (refuseLoad(name)) return false;
  std::string error;
  std::unique_ptr<SceneSource::Document> doc = sceneSource_.read(std::string(name), error);
  if (!doc) {
    log::errorLines(error);
    return false;
  }
  std::unique_ptr<Scene> scene = buildScene(std::string(name), *doc);
  if (!scene) return false;
  PendingLoad load;
  load.name = std::string(name);
  load.scene = std::move(scene);
  pendingLoads_.push_back(std::move(load));
  return true;
}

AsyncOperationPtr Engine::loadSceneAsync(std::string_view name) {
  if (refuseLoad(name)) return finished(false);
  PendingLoad load;
  load.name = std::string(name);
  load.operation = std::make_shared<AsyncOperation>();
  // The worker only reads and parses; the source's read is safe off the main thread. The task is
  // shared because the pool's queue copies its work.
  auto read = std::make_shared<std::packaged_task<ReadScene()>>([source = &sceneSource_, name = load.name] {
    ReadScene scene;
    scene.document = source->read(name, scene.error);
    return scene;
  });
  load.reading = read->get_future();
  workers_.submit([read] { (*read)(); });
  AsyncOperationPtr op = load.operation;
  pendingLoads_.push_back(std::move(load));
  return op;
}

void Engine::finishLoads() {
  // Loads requested while this phase runs (from a wake-up) finish in a later frame step, after
  // the ones waiting now. Without a slice, each load is finished here whole, in the step after
  // the request, so that every run of the same input creates the scene in the same frame
  // whatever the workers' speed. With one, only the first load advances in a step (the others
  // are read meanwhile), so the slice holds and scenes arrive in the order they were asked for.
  const bool paced = settings_.loadSliceSeconds > 0;
  const auto deadline =
      paced ? std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(settings_.loadSliceSeconds))
            : std::chrono::steady_clock::time_point::max();
  std::vector<PendingLoad> loads;
  loads.swap(pendingLoads_);
  std::vector<PendingLoad> waiting;
  bool advanced = false;
  for (PendingLoad& load : loads) {
    // A scene whose old copy is still there (its unload queued for the end of this step) waits,
    // and, paced, holds the background loads behind it back as it would while building. An
    // immediate load, already built, never waits for a background one.
    const bool immediate = !load.operation;
    const bool held = findScene(load.name) || (paced && advanced && !immediate);
    advanced = advanced || !immediate;
    if (held || !advanceLoad(load, deadline)) waiting.push_back(std::move(load));
  }
  pendingLoads_.insert(pendingLoads_.begin(), std::make_move_iterator(waiting.begin()),
                       std::make_move_iterator(waiting.end()));
}

bool Engine::advanceLoad(PendingLoad& load, std::chrono::steady_clock::time_point deadline) {
  const bool paced = deadline != std::chrono::steady_clock::time_point::max();
  if (load.reading.valid()) {
    if (paced && load.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    ReadScene read = load.reading.get();
    if (!read.document) {
      log::errorLines(read.error);
      load.operation->finish(false);
      return true;
    }
    load.document = std::move(read.document);
    load.scene = std::make_unique<Scene>(*this, load.name);
    load.build = sceneSource_.startBuild(*load.document, *load.scene, SceneSource::Media::Decode, &workers_);
  }
  if (load.build) {
    if (!load.build->resume(deadline)) return false;
    if (paced && !load.build->resourcesReady()) return false;
    std::string error;
    const bool built = load.build->finish(error);
    load.build.reset();
    if (!built) {
      log::errorLines(error);
      load.scene.reset();
      load.operation->finish(false);
      return true;
    }
  }
  // The scene wakes whole, after its last slice.
  attachScene(std::move(load.scene));
  if (load.operation) load.operation->finish(true);
  return true;
}

void Engine::attachScene(std::unique_ptr<Scene> scene) {
  Scene* raw = scene.get();
  raw->live_ = true;
  scenes_.push_back(std::move(scene));
  loadedOrder_.push_back(raw);
  if (!active_) active_ = raw;
  markOrderChanged();
  // The whole scene's active state is settled first, so that a component that looks, when it
  // wakes, for objects authored after its own finds them; then wake-up and enable run object by
  // object in hierarchy order. The roots are listed first: a wake-up may move its root to the
  // holding scene, and walking the shrinking list would then skip the root after it. A root added
  // meanwhile by a wake-up is already live and handled when created; destroyed ones stay
  // allocated until the frame's tear-down.
  std::vector<GameObject*> roots;
  roots.reserve(raw->roots_.size());
  for (const auto& root : raw->roots_) roots.push_back(root.get());
  for (GameObject* root : roots) settleActive(*root);
  for (GameObject* root : roots) wakeTree(*root);
}

AsyncOperationPtr Engine::unloadSceneAsync(std::string_view name) {
  Scene* scene = findScene(name);
  if (!scene) {
    log::error("Scene " + quote(name) + (hasScene(name) ? " is not loaded" : " is not in the game's scene list"));
    return finished(false);
  }
  if (!settings_.game.scenes.empty() && name == settings_.game.scenes.front()) {
    log::error("Scene " + quote(name) + " is the persistent scene and is never unloaded");
    return finished(false);
  }
  for (const PendingUnload& pending : pendingUnloads_)
    if (pending.scene == scene) return pending.operation;
  pendingUnloads_.push_back({scene, std::make_shared<AsyncOperation>()});
  return pendingUnloads_.back().operation;
}

void Engine::unloadScenes() {
  while (!pendingUnloads_.empty()) {
    PendingUnload unload = pendingUnloads_.front();
    pendingUnloads_.erase(pendingUnloads_.begin());
    Scene& scene = *unload.scene;
    for (const auto& root : scene.roots_) markDestroyed(*root);
    for (size_t i = 0; i < scene.roots_.size(); ++i) disableTree(*scene.roots_[i]);
    for (size_t i = 0; i < scene.roots_.size(); ++i) destroyTree(*scene.roots_[i]);
    loadedOrder_.erase(std::find(loadedOrder_.begin(), loadedOrder_.end(), &scene));
    if (active_ == &scene) active_ = loadedOrder_.empty() ? nullptr : loadedOrder_.front();
    auto owned = std::find_if(scenes_.begin(), scenes_.end(), [&scene](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> freed = std::move(*owned);
    scenes_.erase(owned);
    freed.reset();
    markOrderChanged();
    unload.operation->finish(true);
    // Destroy steps may have destroyed objects elsewhere; they go now too.
    tearDownDestroyed();
  }
}

// Objects ------------------------------------------------------------------------------------

void Engine::refreshActivation(GameObject& o) {
  const bool should =
      !o.destroyed() && o.scene_->live_ && o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy());
  if (should && !o.activeInHierarchy_)
    activate(o);
  else if (!should && o.activeInHierarchy_)
    deactivate(o);
  for (size_t i = 0; i < o.children_.size(); ++i) refreshActivation(*o.children_[i]);
}

void Engine::activate(GameObject& o) {
  o.activeInHierarchy_ = true;
  markOrderChanged();
  for (const auto& c : o.components_) c->ownerActive_ = true;
  wakeComponents(o);
}

void Engine::settleActive(GameObject& o) {
  if (o.destroyed() || !o.activeSelf_) return;
  o.activeInHierarchy_ = true;
  for (const auto& c : o.components_) c->ownerActive_ = true;
  for (const auto& child : o.children_) settleActive(*child);
}

void Engine::wakeTree(GameObject& o) {
  // An earlier wake-up may have deactivated or destroyed this object: it then wakes, if ever,
  // when it is next activated.
  if (!o.activeInHierarchy()) return;
  wakeComponents(o);
  for (size_t i = 0; i < o.children_.size(); ++i) wakeTree(*o.children_[i]);
}

void Engine::wakeComponents(GameObject& o) {
  // Steps may add components or change the object's state; index and re-check every time.
  for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    if (c.enabled_ && o.activeInHierarchy()) enable(c);
  }
}

void Engine::deactivate(GameObject& o) {
  o.activeInHierarchy_ = false;
  markOrderChanged();
  for (const auto& c : o.components_) c->ownerActive_ = false;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    disable(c);
    scheduler_.stopAll(&c);
  }
}

void Engine::refreshEnabled(Component& c) {
  GameObject* o = c.owner_;
  if (c.destroyed() || !o || !o->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  if (c.enabled_ && o->activeInHierarchy())
    enable(c);
  else if (!c.enabled_)
    disable(c);
}

void Engine::enable(Component& c) {
  if (c.enableCalled_ || c.destroyed()) return;
  c.enableCalled_ = true;
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(c.handle());
  }
  c.onEnable();
}

void Engine::disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.disabling_ = true;
  c.onDisable();
  c.disabling_ = false;
}

void Engine::destroy(GameObject* object) {
  if (!object || object->destroyed()) return;
  markDestroyed(*object);
  destroyQueue_.push_back(object->handle());
  markOrderChanged();
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyed()) return;
  static_cast<Object&>(*component).destroyed_ = true;
  scheduler_.stopAll(component);
  destroyQueue_.push_back(component->handle());
  markOrderChanged();
}

void Engine::markDestroyed(GameObject& o) {
  if (!o.destroyed()) {
    static_cast<Object&>(o).destroyed_ = true;
    if (o.parent_) ++o.parent_->destroyedChildren_;
  }
  for (const auto& c : o.components_) {
    static_cast<Object&>(*c).destroyed_ = true;
    scheduler_.stopAll(c.get());
  }
  for (const auto& child : o.children_) markDestroyed(*child);
}

void Engine::disableTree(GameObject& o) {
  o.activeInHierarchy_ = false;
  for (const auto& c : o.components_) c->ownerActive_ = false;
  for (size_t i = 0; i < o.components_.size(); ++i) disable(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i) disableTree(*o.children_[i]);
}

void Engine::destroyTree(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i)
    if (o.components_[i]->awoken_) o.components_[i]->onDestroy();
  for (size_t i = 0; i < o.children_.size(); ++i) destroyTree(*o.children_[i]);
}

void Engine::tearDown(GameObject& o) {
  disableTree(o);
  destroyTree(o);
  auto& siblings = o.siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&o](const auto& s) { return s.get() == &o; });
  std::unique_ptr<GameObject> freed = std::move(*it);
  siblings.erase(it);
  if (o.parent_) --o.parent_->destroyedChildren_;
}

void Engine::tearDownDestroyed() {
  // Destroy steps may destroy more; keep going until nothing is left.
  std::vector<Handle> batch;
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    for (Handle h : batch) {
      Object* target = Object::resolveAny(h);
      if (!target) continue;  // freed with an ancestor
      if (target->isGameObject()) {
        tearDown(static_cast<GameObject&>(*target));
        continue;
      }
      auto& c = static_cast<Component&>(*target);
      disable(c);
      if (c.awoken_) c.onDestroy();
      std::unique_ptr<Component> freed = c.owner_->detach(c);
    }
    batch.clear();
    markOrderChanged();
  }
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object || object->destroyed()) return;
  while (object->parent_) object = object->parent_;
  if (object->scene_ == holding_.get()) return;
  auto& roots = object->scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [object](const auto& r) { return r.get() == object; });
  std::unique_ptr<GameObject> moved = std::move(*it);
  roots.erase(it);
  object->moveToScene(*holding_);
  holding_->roots_.push_back(std::move(moved));
  markOrderChanged();
}

GameObject* Engine::findObject(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view sceneName = path.substr(0, slash);
  const Scene* scene = sceneName == kHoldingSceneName ? holding_.get() : findScene(sceneName);
  return scene ? scene->find(path.substr(slash + 1)) : nullptr;
}

}  // namespace engine
