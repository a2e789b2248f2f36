#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/resource.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/codec.h"

namespace engine {

class Engine;
class Registry;
class WorkerPool;

/// The content's resources: files under CONTENT/Resources/, named by extension-less paths
/// ("Datas/Items", "Dialog/intro"). Each kind of resource has a loader that knows its file
/// extensions; text (.txt, .csv, .json, .bytes), data assets (JSON with a "type"), pictures,
/// sounds and fonts are built in, and video adds its loader with `addLoader`. Each path is loaded once per
/// kind and shared, however many threads ask for it at once: the first one decodes it and the others
/// wait for it. Loaders are added while one thread sets the content up, before any load.
class Resources {
 public:
  /// The engine's resources, for code that reaches them without including the engine (only
  /// engines started without resources, in small tests, lack them).
  static Resources& of(Engine& engine);

  /// Makes a resource from its file; `label` names the file in error lines. On failure returns
  /// null and sets `error` to one line naming the file, the place and the problem.
  using Loader = std::shared_ptr<Resource> (*)(const std::filesystem::path& file, std::string_view label,
                                               Resources& resources, std::string& error);

  /// Resources of the content folder `contentDir`, in its folder `resourceFolder`; data assets
  /// need `registry` (their types).
  explicit Resources(std::filesystem::path contentDir, const Registry* registry = nullptr,
                     const std::filesystem::path& resourceFolder = "Resources");
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  /// What a scene file's reference to a resource of a kind does when the resource is missing or
  /// broken. Content the game cannot run without (data assets, texts) fails the scene's load;
  /// media (pictures, sounds, video) log one line and leave the field empty, so the game goes on
  /// without the picture or the sound.
  enum class OnFailure { FailTheScene, LogAndLeaveEmpty };

  /// Where the files of a kind of resource are, and how its paths name them.
  enum class Root {
    /// Under CONTENT/Resources, extension-less paths: the loader tries its extensions in order.
    ResourceFolder,
    /// Under the content folder, paths with one of the loader's extensions: fonts, which live
    /// in CONTENT/fonts and are named as game.json names the default one.
    ContentFolder,
  };

  /// Makes `loader` the one for resource class T, for files with one of `extensions`.
  template <typename T>
  void addLoader(std::vector<std::string> extensions, Loader loader, OnFailure onFailure = OnFailure::LogAndLeaveEmpty,
                 Root root = Root::ResourceFolder) {
    addLoader(resourceKey<T>(), std::move(extensions), loader, onFailure, root);
  }
  /// How a failed reference to a resource of the loader `key` is handled.
  OnFailure onFailure(std::type_index key) const;
  /// Makes `standIn` what a field of resource class T holds when its resource is missing or
  /// broken, for kinds whose empty field means something else (a label without a font takes
  /// the default one; one whose font failed must draw nothing). Without one the field is null.
  template <typename T>
  void setStandIn(std::shared_ptr<T> standIn) {
    kinds_.at(resourceKey<T>()).standIn = std::move(standIn);
  }
  /// The stand-in of the loader `key`, or null.
  std::shared_ptr<Resource> standIn(std::type_index key) const;
  /// True the first time a scene's reference to the failed resource at `path` is reported, so
  /// the same broken picture or sound is one error line however many scene builds meet it (the
  /// runner's start-up check builds every scene once before they load).
  bool firstReport(std::type_index key, std::string_view path);

  /// The resource at `path`, or null when there is none (no line is written: the caller decides).
  /// A file that exists but does not load gives null and one error line, the first time.
  template <typename T>
  std::shared_ptr<T> load(std::string_view path) {
    std::string error;
    return typed<T>(find(resourceKey<std::remove_const_t<T>>(), path, error, true), path, error, true);
  }

  /// Like `load`, but every failure, a missing file included, is returned in `error` instead of
  /// logged: what a strict loader uses to fail on a bad reference.
  template <typename T>
  std::shared_ptr<T> check(std::string_view path, std::string& error) {
    return typed<T>(find(resourceKey<std::remove_const_t<T>>(), path, error, false), path, error, false);
  }

  /// The untyped form of `check`: the resource of the loader `key` at `path`.
  std::shared_ptr<Resource> find(std::type_index key, std::string_view path, std::string& error, bool log = false);

  /// True when the file of the resource of the loader `key` at `path` is there, without loading
  /// it; otherwise false with the reason in `error`, as `find` gives it (a missing file is then
  /// remembered as `find` remembers it; a file that did not load says why).
  bool exists(std::type_index key, std::string_view path, std::string& error);

  /// Has `workers` decode the resource of the loader `key` at `path`, unless it is loaded or
  /// already asked for; `find` later takes it from the cache (or, when the work was dropped,
  /// decodes it itself). Only for kinds whose loaders log nothing and read no other resource:
  /// the media kinds (`OnFailure::LogAndLeaveEmpty`).
  void decodeLater(std::type_index key, std::string_view path, WorkerPool& workers);
  /// False while a decode that `decodeLater` asked for has not ended; once true, `find` of the
  /// resource returns without decoding.
  bool decoded(std::type_index key, std::string_view path) const;

  /// CONTENT/Resources (or the folder game.json names).
  const std::filesystem::path& folder() const { return folder_; }
  /// The content folder.
  const std::filesystem::path& contentFolder() const { return content_; }
  /// The registry data assets are read with, or null.
  const Registry* registry() const { return registry_; }
  /// Default pixels per world unit of pictures (game.json's), for pictures that do not say.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }

 private:
  struct Kind {
    std::vector<std::string> extensions;
    Loader loader;
    OnFailure onFailure;
    Root root;
    std::shared_ptr<Resource> standIn;
  };
  struct Entry {
    std::shared_ptr<Resource> resource;
    std::string error;
    enum class State { NotLoaded, Loading, Loaded } state = State::NotLoaded;
    std::thread::id loader;  // the thread loading it, while Loading
    bool queued = false;     // handed to a worker pool by decodeLater
    bool logged = false;
    bool referenceReported = false;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

  void addLoader(std::type_index key, std::vector<std::string> extensions, Loader loader, OnFailure onFailure,
                 Root root);
  std::filesystem::path locate(const Kind& kind, std::string_view path, std::string& label) const;
  struct QueuedDecode;
  // The cache entry of `path` for the loader `key`, added not loaded when there is none; the
  // caller holds the lock.
  Entry& entryOf(std::type_index key, std::string_view path);
  static void markMissing(Entry& entry, std::string_view path);
  void load(const Kind& kind, std::string_view path, Entry& entry, std::unique_lock<std::mutex>& lock);
  bool waitsForThisThread(const Entry& entry) const;

  template <typename T>
  std::shared_ptr<T> typed(std::shared_ptr<Resource> found, std::string_view path, std::string& error, bool log) {
    if (!found) return nullptr;
    auto result = std::dynamic_pointer_cast<std::remove_const_t<T>>(found);
    if (!result) wrongKind(path, error, log);
    return result;
  }
  void wrongKind(std::string_view path, std::string& error, bool log) const;

  std::filesystem::path content_;
  std::filesystem::path folder_;
  const Registry* registry_;
  float pixelsPerUnit_ = 100;
  std::unordered_map<std::type_index, Kind> kinds_;
  // The cache, and which entry each waiting thread waits for (to refuse a wait that would close
  // a circle of threads loading resources that refer to each other), under one lock; loaders run
  // outside it.
  mutable std::mutex mutex_;
  std::condition_variable loaded_;
  std::unordered_map<std::type_index, Cache> cache_;
  std::unordered_map<std::thread::id, const Entry*> waiting_;
};

}  // namespace engine
