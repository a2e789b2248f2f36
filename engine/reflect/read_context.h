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
/// and turned into text ("objects[0](Door).components[2].sprite") only when an error is
/// reported. Keys and names are views into the document, which outlives the reading.
class JsonLocation {
 public:
  /// The index of a segment that is a key.
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  /// One level: a key of an object, or an index of an array with the name of the object there.
  struct Segment {
    std::string_view key;
    size_t index;
    std::string_view name;
  };

  /// Descends into a key of an object.
  void push(std::string_view key) { segments_.push_back({key, kNoIndex, {}}); }
  /// Descends into an element of an array.
  void push(size_t index) { segments_.push_back({{}, index, {}}); }
  /// Names the object at the current element, shown after its index.
  void name(std::string_view objectName) { segments_.back().name = objectName; }
  /// Goes back up one level.
  void pop() { segments_.pop_back(); }
  /// True at the document's root.
  bool empty() const { return segments_.empty(); }
  /// The levels from the root down.
  const std::vector<Segment>& segments() const { return segments_; }
  /// The location as text; empty at the document's root. Past 24 levels the middle ones are
  /// shown as "...".
  std::string text() const;

 private:
  std::vector<Segment> segments_;
};

/// A line and column in a text, both from 1; 0 when unknown.
struct TextPosition {
  size_t line = 0;
  size_t column = 0;
};

/// Where a reader is: the file (as content authors name it, relative to the content folder), its
/// text, the place in it, and which prefab instance it is read for.
struct ReadPlace {
  std::string_view file;
  /// The file's text, for the line and column of error lines; empty when there is no file.
  std::string_view source;
  JsonLocation location;
  /// Appended to error lines in brackets: which prefab instance the file was read for.
  std::string via;

  /// "file:line:column: location", as error lines start.
  std::string text() const;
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
  /// Where the reference was read, for the error line.
  ReadPlace place;
};

/// A media field (a picture, a sound) read from a file, set once its resource is decoded, so that
/// a scene built on the main thread leaves the decoding to worker threads.
struct PendingResource {
  const Codec* codec;
  void* slot;
  std::string path;
  /// Where the field was read, for the log line of a missing resource.
  ReadPlace place;
};

/// The state of reading values from one document: what they may reach, where the reader is (for
/// error lines), the references waiting for their objects, and the problems found. Reading goes
/// on past a problem, so that one run reports every problem of a file, each on its own line.
class ReadContext {
 public:
  ReadContext(const Registry& types, Resources* from, bool withRefs)
      : registry(types), resources(from), allowRefs(withRefs) {}

  /// At most this many problems are kept; a final line counts the rest.
  static constexpr size_t kMaxProblems = 100;

  const Registry& registry;
  /// Where resource fields load from; null makes them an error.
  Resources* resources;
  /// Object and component references are allowed (scene files, not data assets).
  bool allowRefs;
  /// Where the reader is now.
  ReadPlace place;
  /// Base object for the references read now (see PendingRef::base).
  GameObject* refBase = nullptr;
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
    place.location.push(key);
    return Scope(place.location);
  }
  /// Enters an element of an array until the returned guard ends.
  [[nodiscard]] Scope at(size_t index) {
    place.location.push(index);
    return Scope(place.location);
  }

  /// Records a problem at the current place; always false, for `return ctx.fail(..)`.
  bool fail(std::string_view problem) { return failAt(place, problem); }
  /// Records a problem at `where`; always false.
  bool failAt(const ReadPlace& where, std::string_view problem);
  /// Records a line that already names its place (a resource's own error); always false.
  bool failWith(std::string_view line);
  /// True once something failed.
  bool failed() const { return problemCount_ > 0; }
  /// How many problems were found.
  size_t problemCount() const { return problemCount_; }
  /// Every problem, one line each ("file:line:column: location: problem"), joined by line
  /// breaks; control characters from the file are shown as \xNN, so each line is whole.
  std::string report() const;

  /// Sets every pending reference, looking objects up in `scene`; false (problems recorded)
  /// when some name a missing object or a component the object lacks.
  bool resolveRefs(const Scene& scene);

 private:
  std::vector<std::string> problems_;
  size_t problemCount_ = 0;
};

}  // namespace engine
