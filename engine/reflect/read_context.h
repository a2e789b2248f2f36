#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/quote.h"

namespace engine {

struct Codec;
struct ComponentType;
class GameObject;
class Registry;
class Resources;
class Scene;


/// A place inside a JSON document, kept as a stack of keys and indexes while a reader descends,
/// and turned into text ("objects[0].components[2].sprite") only when an error is reported.
/// Keys are views into the document, which outlives the reading.
class JsonLocation {
 public:
  /// Descends into a key of an object.
  void push(std::string_view key) { segments_.push_back({key, kNoIndex}); }
  /// Descends into an element of an array.
  void push(size_t index) { segments_.push_back({{}, index}); }
  /// Goes back up one level.
  void pop() { segments_.pop_back(); }
  /// True at the document's root.
  bool empty() const { return segments_.empty(); }
  /// The location as text; empty at the document's root. Past 24 levels the middle ones are
  /// shown as "...".
  std::string text() const;

 private:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  struct Segment {
    std::string_view key;
    size_t index;
  };
  std::vector<Segment> segments_;
};

/// A reference read from a file, set once every object of the scene exists, so that objects
/// may refer to objects defined after them.
struct PendingRef {
  enum class Kind {
    Object,      // slot is a Ref<GameObject>
    Component,   // slot is a Ref<T>; `codec` sets it; `component` is the type the file named, if any
    CallTarget,  // slot is a call's Ref<GameObject>; the object must carry a `component`
  };
  Kind kind;
  void* slot;
  const Codec* codec = nullptr;
  const ComponentType* component = nullptr;
  std::string path;
  /// Refs written in a prefab resolve from its instance ("." is the instance itself); refs in a
  /// scene file (null base) resolve from the scene's roots.
  GameObject* base = nullptr;
  /// "file: location", for the error line.
  std::string where;
};

/// A media field (a picture, a sound) read from a file, set once its resource is decoded, so that
/// a scene built on the main thread leaves the decoding to worker threads.
struct PendingResource {
  const Codec* codec;
  void* slot;
  std::string path;
  /// "file: location", for the log line of a missing resource.
  std::string where;
};

/// The state of reading values from one document: what they may reach, where the reader is (for
/// error lines), the references waiting for their objects, and the first error. Reading stops at
/// the first error, so one line says what and where.
class ReadContext {
 public:
  ReadContext(const Registry& types, Resources* from, bool withRefs)
      : registry(types), resources(from), allowRefs(withRefs) {}

  const Registry& registry;
  /// Where resource fields load from; null makes them an error.
  Resources* resources;
  /// Object and component references are allowed (scene files, not data assets).
  bool allowRefs;
  /// The file named in error lines, relative to the content folder.
  std::string_view file;
  /// Appended to error lines in brackets: which prefab instance the file was read for.
  std::string via;
  /// Base object for the references read now (see PendingRef::base).
  GameObject* refBase = nullptr;
  JsonLocation location;
  std::vector<PendingRef> refs;
  /// When set, media fields are queued in `media` for `setResourceField` instead of set at once.
  bool deferMedia = false;
  std::vector<PendingResource> media;

  /// Leaves the key or index it was made for when it ends.
  class Scope {
   public:
    explicit Scope(JsonLocation& location) : location_(location) {}
    ~Scope() { location_.pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonLocation& location_;
  };
  /// Enters a key of an object until the returned guard ends.
  [[nodiscard]] Scope at(std::string_view key) {
    location.push(key);
    return Scope(location);
  }
  /// Enters an element of an array until the returned guard ends.
  [[nodiscard]] Scope at(size_t index) {
    location.push(index);
    return Scope(location);
  }

  /// Records the first failure at the current location; always false, for `return ctx.fail(..)`.
  bool fail(std::string_view problem);
  /// "file: location" of the current place.
  std::string where() const;
  /// True once something failed.
  bool failed() const { return !error_.empty(); }
  /// The first failure as one line: "file: location: problem".
  const std::string& error() const { return error_; }

  /// Sets every pending reference, looking objects up in `scene`; false (error set) when one
  /// names a missing object or a component the object lacks.
  bool resolveRefs(const Scene& scene);

 private:
  bool failAt(const std::string& where, std::string_view problem);
  std::string error_;
};

}  // namespace engine
