/*
 * Turns a resource path into a shared object and remembers the outcome, failures included, under a
 * pair of resource class and path. The request passes through `find`: it checks the kind and the
 * path, takes the cache entry under `mutex_`, then waits for a load in progress, starts one, or
 * answers from the entry. Starting a load releases the lock around the file search and the loader,
 * so a loader may ask for further resources and other threads keep working. Queued decodes run
 * through the same `find` on a worker, which leaves their result in the cache for later callers.
 * Loaders must be registered before the first request, because `kinds_` is read without the lock.
 */
#include "engine/assets/resources.h"

#include <utility>

#include <simdjson.h>

#include "engine/assets/file_bytes.h"
#include "engine/assets/worker_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/platform/content_files.h"
#include "engine/reflect/json_file.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_loader.h"
#include "engine/text/font.h"
#include "engine/video/video_clip.h"

namespace engine {
namespace {

// Paths come from content and saves: keep them inside the resource folder, and free of control
// characters, which no file name the reader opens has.
bool safePath(std::string_view path) {
  // The leading slash matters because joining a folder with an absolute path drops the folder, so
  // the result would lie outside the content.
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != path.npos ||
      path.find(':') != path.npos || hasControlCharacter(path))
    return false;
  // Checks the path part by part: "Datas/Items" gives "Datas", then "Items", and stops as no slash
  // is left. "a//b" gives "a", then an empty part, and is refused, as is "a/../b" at its second
  // part.
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == path.npos ? path.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == path.npos) break;
    start = slash + 1;
  }
  return true;
}

std::shared_ptr<Resource> loadText(const std::filesystem::path& file, std::string_view label, Resources&,
                                   std::string& error) {
  std::string text;
  std::string problem;
  if (!contentFiles().read(file, kMaxContentFileBytes, text, problem)) {
    error = std::string(label) + ": " + problem;
    return nullptr;
  }
  return std::make_shared<TextAsset>(file.stem().string(), std::move(text));
}

std::shared_ptr<Resource> loadDataAsset(const std::filesystem::path& file, std::string_view label, Resources& resources,
                                        std::string& error) {
  const std::string prefix = std::string(label) + ": ";
  if (!resources.registry()) {
    error = prefix + "data assets need a registry of their types";
    return nullptr;
  }
  const Registry& registry = *resources.registry();
  JsonDocument doc;
  if (!readJsonFile(file, label, doc, error)) return nullptr;
  const JsonValue root = doc.root();
  if (root.type() != simdjson::dom::element_type::OBJECT) {
    error = prefix + "expected an object with \"type\" and the fields";
    return nullptr;
  }
  JsonValue type;
  // A missing key makes `get` return an error, which ends the condition before the unset `type` is
  // looked at.
  if (objectOf(root).at_key("type").get(type) || type.type() != simdjson::dom::element_type::STRING) {
    error = prefix + "type: expected the data asset's type name (a string)";
    return nullptr;
  }
  const RecordType* record = registry.findDataAsset(stringOf(type));
  if (!record) {
    error = prefix + "type: unknown data asset type " + quote(stringOf(type));
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = record->create();
  ReadContext ctx(registry, &resources, false);
  ctx.place.file = label;
  ctx.place.source = doc.text;
  // Fields are registered on the asset's own class; `create` made exactly that class.
  void* self = dynamic_cast<void*>(asset.get());
  // A bad field does not end the loop: failures gather in `ctx` and are checked once all keys have
  // been read. "type" is skipped since it chose the class and is no field of it.
  for (const auto& [key, value] : objectOf(root))
    if (key != "type") readField(record->fields, record->name, self, key, value, ctx);
  if (ctx.failed()) {
    error = ctx.report();
    return nullptr;
  }
  return std::shared_ptr<Resource>(std::move(asset));
}

}  // namespace

Resources::Resources(std::filesystem::path contentDir, const Registry* registry,
                     const std::filesystem::path& resourceFolder)
    : content_(std::move(contentDir)), folder_(content_ / resourceFolder), registry_(registry) {
  // Text and data assets both accept ".json". They do not clash, since the cache is keyed by class
  // first: one path can hold an entry for each.
  addLoader<TextAsset>({".txt", ".csv", ".json", ".bytes"}, &loadText, OnFailure::FailTheScene);
  addLoader<DataAsset>({".json"}, &loadDataAsset, OnFailure::FailTheScene);
  addLoader<AudioClip>({".wav", ".ogg"}, &loadAudioClipResource);
  addSpriteLoader(*this);
  addLoader<VideoClip>({".ogv"}, &loadVideoClipResource);
  addLoader<Font>({".otf", ".ttf"}, &loadFontResource, OnFailure::LogAndLeaveEmpty, Root::ContentFolder);
  setStandIn(Font::empty());
}

Resources::~Resources() = default;

// An unregistered kind gets the strict answer.
Resources::OnFailure Resources::onFailure(std::type_index key) const {
  auto kind = kinds_.find(key);
  return kind == kinds_.end() ? OnFailure::FailTheScene : kind->second.onFailure;
}

std::shared_ptr<Resource> Resources::standIn(std::type_index key) const {
  auto kind = kinds_.find(key);
  return kind == kinds_.end() ? nullptr : kind->second.standIn;
}

void Resources::addLoader(std::type_index key, std::vector<std::string> extensions, Loader loader, OnFailure onFailure,
                          Root root) {
  kinds_[key] = Kind{std::move(extensions), loader, onFailure, root, nullptr};
}

// Returns an empty path when no file fits. The order of the extensions decides between files of
// one name: for a text "Datas/Items", Items.txt wins over Items.json.
std::filesystem::path Resources::locate(const Kind& kind, std::string_view path, std::string& label) const {
  if (kind.root == Root::ContentFolder) {
    label = std::string(path);
    const std::filesystem::path file = content_ / path;
    for (const std::string& ext : kind.extensions)
      if (path.ends_with(ext) && contentFiles().exists(file)) return file;
    return {};
  }
  for (const std::string& ext : kind.extensions) {
    // The extension is appended, not replaced, so a dot in the name survives: "v1.2" becomes
    // "v1.2.wav".
    std::filesystem::path candidate = folder_ / (std::string(path) + ext);
    if (contentFiles().exists(candidate)) {
      label = "Resources/" + std::string(path) + ext;
      return candidate;
    }
  }
  return {};
}

// `exchange` returns the old mark, so the first call for an entry gives true and later ones false.
// A path without an entry gives true and adds none.
bool Resources::firstReport(std::type_index key, std::string_view path) {
  const std::lock_guard lock(mutex_);
  auto cache = cache_.find(key);
  if (cache == cache_.end()) return true;
  auto it = cache->second.find(path);
  if (it == cache->second.end()) return true;
  return !std::exchange(it->second.referenceReported, true);
}

// The caller holds the lock. Example: this thread loads X and now wants Y, whose loader B waits
// for X. The walk goes from B to X's loader, which is this thread, so waiting would never end.
bool Resources::waitsForThisThread(const Entry& entry) const {
  // Follows who waits for whom from the entry's loader; a chain longer than the number of waiting
  // threads has a circle that does not pass through this one.
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id loader = entry.loader;
  for (size_t hops = 0; hops <= waiting_.size(); ++hops) {
    if (loader == self) return true;
    auto waits = waiting_.find(loader);
    if (waits == waiting_.end()) return false;
    loader = waits->second->loader;
  }
  return false;
}

Resources::Entry& Resources::entryOf(std::type_index key, std::string_view path) {
  Cache& cache = cache_[key];
  auto it = cache.find(path);
  // References to entries stay valid while nested loads add more (unordered_map keeps nodes).
  return it != cache.end() ? it->second : cache.emplace(std::string(path), Entry{}).first->second;
}

// The entry counts as loaded with no resource, so later requests get the same error without
// searching the disk again.
void Resources::markMissing(Entry& entry, std::string_view path) {
  entry.error = "resource \"" + std::string(path) + "\" not found";
  entry.logged = true;  // a missing resource is for the caller to report
  entry.state = Entry::State::Loaded;
}

// Called with the lock held and the entry not loaded; returns with the lock held again. `Loading`
// and the thread id are set before unlocking, so that others wait instead of loading twice.
void Resources::load(const Kind& kind, std::string_view path, Entry& entry, std::unique_lock<std::mutex>& lock) {
  entry.state = Entry::State::Loading;
  entry.loader = std::this_thread::get_id();
  lock.unlock();
  std::string label;
  std::string error;
  std::shared_ptr<Resource> resource;
  const std::filesystem::path file = locate(kind, path, label);
  if (!file.empty()) resource = kind.loader(file, label, *this, error);
  // Set before the resource enters the cache, so no other thread sees the path change.
  if (resource) resource->path_ = std::string(path);
  lock.lock();
  entry.resource = std::move(resource);
  entry.error = std::move(error);
  entry.state = Entry::State::Loaded;
  entry.loader = {};
  if (file.empty()) markMissing(entry, path);
  // One condition variable serves all entries, so every waiter wakes and rechecks its own.
  loaded_.notify_all();
}

std::shared_ptr<Resource> Resources::find(std::type_index key, std::string_view path, std::string& error, bool log) {
  auto kind = kinds_.find(key);
  if (kind == kinds_.end()) {
    error = "Resources/" + std::string(path) + ": no loader for this kind of resource";
    return nullptr;
  }
  if (!safePath(path)) {
    // The path is shown with its control characters escaped: the line is one line wherever it goes.
    error = "resource path " + quote(log::escaped(path)) + " is not a plain relative path inside Resources";
    return nullptr;
  }
  std::unique_lock lock(mutex_);
  Entry& entry = entryOf(key, path);
  while (entry.state == Entry::State::Loading) {
    if (waitsForThisThread(entry)) {
      error = "resource \"" + std::string(path) + "\" refers back to itself";
      return nullptr;
    }
    const std::thread::id self = std::this_thread::get_id();
    // Recorded under the lock before sleeping, so that another thread's circle check can follow
    // this wait.
    waiting_[self] = &entry;
    loaded_.wait(lock);
    waiting_.erase(self);
  }
  if (entry.state == Entry::State::NotLoaded) load(kind->second, path, entry, lock);
  if (entry.resource) return entry.resource;
  error = entry.error;
  // With `log` off the mark stays clear, so a later logging request still writes the line once.
  if (log && !entry.logged) {
    entry.logged = true;
    log::error(error);
  }
  return nullptr;
}

bool Resources::exists(std::type_index key, std::string_view path, std::string& error) {
  auto kind = kinds_.find(key);
  // `find` fails here before touching the cache and supplies the matching error text.
  if (kind == kinds_.end() || !safePath(path)) return find(key, path, error) != nullptr;
  const std::lock_guard lock(mutex_);
  Entry& entry = entryOf(key, path);
  if (entry.state == Entry::State::NotLoaded) {
    std::string label;
    if (!locate(kind->second, path, label).empty()) return true;
    markMissing(entry, path);
  }
  // Loading elsewhere means the file is there.
  if (entry.state == Entry::State::Loading || entry.resource) return true;
  error = entry.error;
  return false;
}

// The work `decodeLater` queues. Dropped unrun (its pool went first), it clears the entry's
// queued mark, so that a later `decodeLater` queues the decode again.
struct Resources::QueuedDecode {
  Resources& resources;
  std::type_index key;
  std::string path;
  bool ran = false;

  ~QueuedDecode() {
    if (ran) return;
    const std::lock_guard lock(resources.mutex_);
    resources.entryOf(key, path).queued = false;
  }
};

void Resources::decodeLater(std::type_index key, std::string_view path, WorkerPool& workers) {
  if (kinds_.find(key) == kinds_.end() || !safePath(path)) return;
  {
    // The lock ends with this block, before the work is made and submitted: both `find` and the
    // work's destructor take the same mutex.
    const std::lock_guard lock(mutex_);
    Entry& entry = entryOf(key, path);
    if (entry.state != Entry::State::NotLoaded || entry.queued) return;
    entry.queued = true;
  }
  // Made in place: a moved-from copy would run the destructor's clean-up.
  std::shared_ptr<QueuedDecode> decode(new QueuedDecode{*this, key, std::string(path)});
  workers.submit([decode] {
    // Set before decoding, so the destructor leaves the queued mark alone once the work has
    // started.
    decode->ran = true;
    std::string error;
    decode->resources.find(decode->key, decode->path, error);
  });
}

bool Resources::decoded(std::type_index key, std::string_view path) const {
  const std::lock_guard lock(mutex_);
  auto cache = cache_.find(key);
  if (cache == cache_.end()) return true;
  auto it = cache->second.find(path);
  // A decode dropped unrun has its mark cleared and so counts as ended, which keeps a polling
  // caller from waiting forever.
  return it == cache->second.end() || it->second.state == Entry::State::Loaded || !it->second.queued;
}

void Resources::wrongKind(std::string_view path, std::string& error, bool log) const {
  error = "resource \"" + std::string(path) + "\" is not of the kind asked for";
  if (log) log::error(error);
}

}  // namespace engine
