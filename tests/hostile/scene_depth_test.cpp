// Object trees nested deeper than the loader takes, directly or through prefab instances, fail
// with one line naming the file and the place; deep JSON never reaches a recursive reader; a file
// full of problems gives a report of bounded size.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_loader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A content folder written by the test, with the engine's components.
struct WrittenContent {
  test::TempFolder folder;
  engine::Registry registry;
  engine::Resources resources{folder.path(), &registry};
  engine::SceneLoader loader{registry, resources, folder.path()};
  std::unique_ptr<engine::Engine> engine;

  WrittenContent() {
    engine::registerEngineComponents(registry);
    engine::EngineSettings settings;
    settings.game.name = "depth";
    settings.game.scenes = {"Deep"};
    engine = std::make_unique<engine::Engine>(std::move(settings), loader, &resources);
  }
  void write(const std::string& relative, const std::string& text) const {
    fs::create_directories((folder.path() / relative).parent_path());
    std::ofstream(folder.path() / relative, std::ios::binary) << text;
  }
  // Reads and builds scene "Deep"; the error, or empty when it loads.
  std::string load() {
    std::string error;
    std::unique_ptr<engine::SceneSource::Document> doc = loader.read("Deep", error);
    if (!doc) return error;
    engine::Scene scene(*engine, "Deep");
    return loader.build(*doc, scene, error) ? std::string() : error;
  }
};

// An object `depth` levels deep whose innermost object is `innermost` (text of its members).
std::string chain(int depth, const std::string& innermost = R"("name": "leaf")") {
  std::string text;
  for (int i = 1; i < depth; ++i) text += R"({"name": "o", "children": [)";
  text += "{" + innermost + "}";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

std::string deepScene(const std::string& objects) { return R"({"name": "Deep", "objects": [)" + objects + "]}"; }

TEST(SceneDepth, TwoHundredFiftySixLevelsLoadAndOneMoreFailsNamingThePlace) {
  WrittenContent content;
  content.write("scenes/Deep.scene.json", deepScene(chain(256)));
  EXPECT_EQ(content.load(), "");
  content.write("scenes/Deep.scene.json", deepScene(chain(257)));
  // The place keeps its first and last levels.
  EXPECT_EQ(content.load(),
            "scenes/Deep.scene.json:1:6942: objects[0](o).children[0](o).children[0](o).children[0](o)"
            ".children[0](o).children[0](o)...children[0](o).children[0](o).children[0](o).children[0](o)"
            ".children[0](o).children[0](leaf): objects nest deeper than 256 levels");
}

TEST(SceneDepth, FifteenThousandLevelsFailWithoutRecursion) {
  WrittenContent content;
  content.write("scenes/Deep.scene.json", deepScene(chain(15000)));
  EXPECT_EQ(content.load(), "scenes/Deep.scene.json: objects and arrays nest deeper than 1024 levels");
}

// A prefab read once near the top and used again deep in the tree adds its own depth there.
TEST(SceneDepth, PrefabInstancesCountTowardsTheDepth) {
  WrittenContent content;
  content.write("prefabs/tall.prefab.json", chain(200));
  content.write("scenes/Deep.scene.json", deepScene(R"({"name": "shallow", "prefab": "prefabs/tall"}, )" +
                                                    chain(100, R"("name": "deep", "prefab": "prefabs/tall")")));
  const std::string error = content.load();
  EXPECT_TRUE(error.starts_with("prefabs/tall.prefab.json:1:")) << error;
  EXPECT_NE(error.find(": objects nest deeper than 256 levels"), std::string::npos) << error;

  // Read the other way round, the deep use is the first and reading already refuses it.
  content.write("scenes/Deep.scene.json", deepScene(chain(100, R"("name": "deep", "prefab": "prefabs/tall")")));
  const std::string first = content.load();
  EXPECT_TRUE(first.starts_with("prefabs/tall.prefab.json:1:")) << first;
  EXPECT_NE(first.find(": objects nest deeper than 256 levels"), std::string::npos) << first;
}

TEST(SceneDepth, TenThousandSiblingsLoad) {
  WrittenContent content;
  std::string objects;
  for (int i = 0; i < 10000; ++i)
    objects += std::string(i ? ", " : "") + R"({"name": "o)" + std::to_string(i) + R"("})";
  content.write("scenes/Deep.scene.json", deepScene(objects));
  EXPECT_EQ(content.load(), "");
}

// Every problem is reported, but a file of thousands of bad values cannot make a report of
// thousands of lines: the first hundred are kept and the rest counted. The key's line break is
// shown, so each problem stays one line.
TEST(SceneProblems, AThousandAreCutToAHundredLinesAndACount) {
  WrittenContent content;
  std::string objects;
  for (int i = 0; i < 1000; ++i) objects += std::string(i ? ", " : "") + R"({"name": "o", "bad\nkey": 1})";
  content.write("scenes/Deep.scene.json", deepScene(objects));
  const std::string report = content.load();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 100) << report.substr(0, 300);
  EXPECT_TRUE(
      report.starts_with(R"(scenes/Deep.scene.json:1:56: objects[0](o).bad\x0akey: unknown object key "bad\x0akey")"
                         "\n"))
      << report.substr(0, 300);
  EXPECT_TRUE(report.ends_with("\n... and 900 more problems")) << report.substr(report.size() - 100);
}

}  // namespace
