#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/scene_source.h"

namespace engine {

class Registry;
class Resources;

/// Reads scenes from the content folder: scene NAME is the file CONTENT/scenes/NAME.scene.json.
///
/// A scene file is `{"name": NAME, "objects": [...]}`; an object has "name", "tag", "active",
/// "position", "rotation" (Euler degrees), "scale", "components" (each `{"type": T, "enabled"?,
/// fields...}`), "children", and keys that other layers add through `Registry::objectKey`.
/// `"prefab": "prefabs/x"` builds the object from CONTENT/prefabs/x.prefab.json (one object):
/// the instance's keys replace the prefab's, its components merge field by field into the
/// prefab's first not yet matched component of the same type (or are added after them), and its
/// children are added after the prefab's. References (`{"ref": "Path"}`, call targets) in a
/// scene file are paths from the scene's roots; in a prefab file, from the instance ("." is the
/// instance itself). They are resolved once every object exists.
///
/// Loading is strict: an unknown key, type, field, enum name or operation, a value of the wrong
/// kind, a dangling reference, a missing resource or prefab, or malformed JSON fails the whole
/// scene. Each problem is one line naming the file, the line and column, the place (objects by
/// index and name: `objects[2](Lock).components[0].mood`) and the problem; reading goes on past
/// a problem, so one load reports every problem of the shape of the files (`read`) or, when the
/// shape is sound, of their values and references (`build`).
class SceneLoader final : public SceneSource {
 public:
  /// A loader of the scenes of `contentDir`, whose types are in `registry` (which must outlive
  /// every scene built) and whose resource fields load from `resources`.
  SceneLoader(const Registry& registry, Resources& resources, std::filesystem::path contentDir);

  /// Reads and parses the scene file and every prefab file it uses; touches nothing shared.
  std::unique_ptr<Document> read(const std::string& sceneName, std::string& error) const override;
  /// Creates the document's objects, components and fields in the not yet live `scene`, a slice
  /// of root objects per call to `resume`.
  std::unique_ptr<Build> startBuild(const Document& document, Scene& scene, Media media, WorkerPool* decoders) override;

 private:
  const Registry& registry_;
  Resources& resources_;
  std::filesystem::path contentDir_;
};

}  // namespace engine
