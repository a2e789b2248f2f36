#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class Scene;
class WorkerPool;

/// Where the engine's scenes come from. Loading is split so that an asynchronous load can do the
/// slow, engine-independent part (reading and parsing the file, decoding pictures and sounds) on
/// worker threads, and create objects on the main thread only, a slice per frame.
class SceneSource {
 public:
  /// A scene read and parsed, not yet built; what it holds is the source's business.
  struct Document {
    virtual ~Document() = default;
  };

  /// A scene being built over one or more calls; its document and scene outlive it.
  class Build {
   public:
    virtual ~Build() = default;
    /// Creates objects until every one exists or `deadline` has passed (at least one root object
    /// per call); true when nothing is left to create, or creating failed.
    virtual bool resume(std::chrono::steady_clock::time_point deadline) = 0;
    /// True when every resource the objects use is decoded, so that `finish` does not wait.
    virtual bool resourcesReady() const = 0;
    /// Sets the references and resource fields. On failure returns false and sets `error` to every
    /// problem of the build, a line each as `read` gives them; the caller then discards the scene.
    virtual bool finish(std::string& error) = 0;
  };

  /// What a build does with the pictures, sounds and videos its objects use.
  enum class Media {
    /// Decodes them (on the worker pool, when one is given) and sets the fields.
    Decode,
    /// Only looks for their files, logging each that is missing, and leaves the fields empty:
    /// for a scene built to be checked and thrown away.
    Find,
  };

  virtual ~SceneSource() = default;

  /// Reads and parses the named scene. Safe to call from a worker thread. On failure returns
  /// null and sets `error` to every problem found, one line each naming the file, the place and
  /// the problem (joined by line breaks, control characters from files shown as \xNN).
  virtual std::unique_ptr<Document> read(const std::string& sceneName, std::string& error) const = 0;

  /// Starts building the document's objects, with every field set, in `scene`, which is not live
  /// yet (no lifecycle step runs). With `decoders`, media decode there meanwhile; without,
  /// `finish` decodes them on the calling thread.
  virtual std::unique_ptr<Build> startBuild(const Document& document, Scene& scene, Media media,
                                            WorkerPool* decoders) = 0;

  /// Builds the whole document at once; false with every problem in `error` when it fails.
  bool build(const Document& document, Scene& scene, std::string& error, Media media = Media::Decode) {
    std::unique_ptr<Build> building = startBuild(document, scene, media, nullptr);
    while (!building->resume(std::chrono::steady_clock::time_point::max())) {
    }
    return building->finish(error);
  }
};

}  // namespace engine
