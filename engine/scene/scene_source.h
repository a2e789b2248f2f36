#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;

/// Where the engine's scenes come from. Loading is split in two so that an asynchronous load can
/// do the slow, engine-independent half (reading and parsing the file) on a worker thread, and
/// create objects on the main thread only.
class SceneSource {
 public:
  /// A scene read and parsed, not yet built; what it holds is the source's business.
  struct Document {
    virtual ~Document() = default;
  };

  virtual ~SceneSource() = default;

  /// Reads and parses the named scene. Safe to call from a worker thread. On failure returns
  /// null and sets `error` to every problem found, one line each naming the file, the place and
  /// the problem (joined by line breaks, control characters from files shown as \xNN).
  virtual std::unique_ptr<Document> read(const std::string& sceneName, std::string& error) const = 0;

  /// Creates every object of the document, with every field set, in `scene`, which is not live
  /// yet (no lifecycle step runs). On failure returns false and sets `error` to every problem, a
  /// line each, as `read` does; the caller discards the scene, so nothing is half-loaded.
  virtual bool build(const Document& document, Scene& scene, std::string& error) = 0;
};

}  // namespace engine
