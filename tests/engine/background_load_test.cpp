#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_loader.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRoots = 12;
constexpr int kPictures = 4;
// Short enough that every frame step builds exactly one root object.
constexpr double kTinySlice = 1e-9;

// A content folder with an empty persistent scene "P" and a scene "Big" of kRoots root objects,
// each with a child, every object drawing one of kPictures pictures in turn.
struct BigScene {
  test::TempFolder folder;
  engine::Registry registry;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<engine::SceneLoader> loader;

  BigScene() {
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "Resources" / "Pictures");
    std::string error;
    for (int p = 0; p < kPictures; ++p) {
      engine::Image image;
      image.width = image.height = 64;
      image.pixels.assign(64 * 64 * 4, static_cast<uint8_t>(40 * p));
      EXPECT_TRUE(engine::writePng(image, dir / "Resources" / "Pictures" / (std::to_string(p) + ".png"), error))
          << error;
    }
    nlohmann::json objects = nlohmann::json::array();
    int drawn = 0;
    auto drawing = [&drawn](std::string name) {
      return nlohmann::json{
          {"name", std::move(name)},
          {"components",
           {{{"type", "SpriteRenderer"}, {"sprite", "Pictures/" + std::to_string(drawn++ % kPictures)}}}}};
    };
    for (int r = 0; r < kRoots; ++r) {
      nlohmann::json root = drawing("Root" + std::to_string(r));
      root["children"] = nlohmann::json::array({drawing("Child")});
      objects.push_back(root);
    }
    std::ofstream(dir / "scenes" / "Big.scene.json") << nlohmann::json{{"name", "Big"}, {"objects", objects}}.dump();
    addEmptyScene("P");
    engine::registerEngineComponents(registry);
    resources = std::make_unique<engine::Resources>(dir, &registry);
    loader = std::make_unique<engine::SceneLoader>(registry, *resources, dir);
  }

  // Adds an empty scene to the content.
  void addEmptyScene(const std::string& name) {
    std::ofstream(folder.path() / "scenes" / (name + ".scene.json"))
        << R"({"name": ")" << name << R"(", "objects": []})";
  }

  // An engine of the game whose scene list is `scenes`, launched into its first scene.
  std::unique_ptr<engine::Engine> engine(double loadSliceSeconds, std::vector<std::string> scenes = {"P", "Big"}) {
    engine::EngineSettings settings;
    settings.game.scenes = std::move(scenes);
    settings.loadSliceSeconds = loadSliceSeconds;
    auto made = std::make_unique<engine::Engine>(settings, *loader, resources.get());
    EXPECT_TRUE(made->launch());
    return made;
  }
};

// Every object of Big exists and draws its picture, and equal pictures are one decode.
void expectWholeScene(engine::Engine& engine) {
  std::shared_ptr<const engine::Sprite> first[kPictures];
  int drawn = 0;
  for (int r = 0; r < kRoots; ++r) {
    for (const std::string& path : {"Big/Root" + std::to_string(r), "Big/Root" + std::to_string(r) + "/Child"}) {
      engine::GameObject* object = engine.findObject(path);
      ASSERT_NE(object, nullptr) << path;
      const auto& sprite = object->getComponent<engine::SpriteRenderer>()->sprite;
      ASSERT_NE(sprite, nullptr) << path;
      std::shared_ptr<const engine::Sprite>& seen = first[drawn++ % kPictures];
      if (!seen) seen = sprite;
      EXPECT_EQ(sprite, seen) << path;
    }
  }
}

// Steps frames a millisecond apart, as a window run does, until `done` holds (at most ten
// seconds, so that a loaded machine's slow threads still finish); the number of steps.
int stepUntil(engine::Engine& engine, const std::function<bool()>& done) {
  int frames = 0;
  for (; !done() && frames < 10000; ++frames) {
    engine.step(1.0 / 60);
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frames;
}

struct Pacing {
  const char* name;
  double loadSliceSeconds;
  int minFrames, maxFrames;  // frame steps from the request until the load is done
};

class BackgroundLoad : public testing::TestWithParam<Pacing> {};

TEST_P(BackgroundLoad, BuildsInSlicesOrWholeAndWakesTheSceneAtOnce) {
  const Pacing& c = GetParam();
  BigScene content;
  std::unique_ptr<engine::Engine> engine = content.engine(c.loadSliceSeconds);
  engine::AsyncOperationPtr load = engine->loadSceneAsync("Big");
  const int frames = stepUntil(*engine, [&] {
    // Until the last slice no object of the scene is found.
    EXPECT_TRUE(load->isDone() || !engine->findScene("Big"));
    return load->isDone();
  });
  ASSERT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_GE(frames, c.minFrames);
  EXPECT_LE(frames, c.maxFrames);
  expectWholeScene(*engine);
}

INSTANTIATE_TEST_SUITE_P(Pacings, BackgroundLoad,
                         testing::Values(
                             // Scripted and headless runs: the step after the request, whatever the workers' speed.
                             Pacing{"Unpaced", 0, 1, 1},
                             // One root object per frame step; reading and decoding add frames of their own.
                             Pacing{"OneRootPerFrame", kTinySlice, kRoots, 10000},
                             // A player's slice builds this small scene in one step once it is read.
                             Pacing{"PlayersSlice", engine::kLoadSliceSeconds, 1, 10000}),
                         [](const testing::TestParamInfo<Pacing>& p) { return std::string(p.param.name); });

// The engine goes after 0, 1, 2, ... frame steps of a load: while the file is read, between
// slices, while pictures decode, and after the scene arrived. Nothing of it may outlive the
// engine, and the resources it leaves serve the next engine whole.
TEST(BackgroundLoad, TheEngineMayGoAtEveryStageOfALoad) {
  BigScene content;
  for (int steps = 0; steps <= kRoots + 4; ++steps) {
    std::unique_ptr<engine::Engine> engine = content.engine(kTinySlice);
    engine::AsyncOperationPtr load = engine->loadSceneAsync("Big");
    for (int i = 0; i < steps; ++i) engine->step(1.0 / 60);
    engine.reset();
  }
  std::unique_ptr<engine::Engine> engine = content.engine(engine::kLoadSliceSeconds);
  engine::AsyncOperationPtr load = engine->loadSceneAsync("Big");
  stepUntil(*engine, [&] { return load->isDone(); });
  ASSERT_TRUE(load->isDone());
  expectWholeScene(*engine);
}

// A paced load behind one that is not done waits for it, so scenes arrive in request order.
TEST(BackgroundLoad, PacedLoadsArriveInTheOrderAskedFor) {
  BigScene content;
  content.addEmptyScene("Small");
  std::unique_ptr<engine::Engine> made = content.engine(kTinySlice, {"P", "Big", "Small"});
  engine::Engine& engine = *made;
  engine::AsyncOperationPtr big = engine.loadSceneAsync("Big");
  engine::AsyncOperationPtr small = engine.loadSceneAsync("Small");
  stepUntil(engine, [&] {
    EXPECT_TRUE(big->isDone() || !small->isDone());
    return small->isDone();
  });
  ASSERT_EQ(engine.loadedScenes().size(), 3u);
  EXPECT_EQ(engine.loadedScenes()[1]->name(), "Big");
  EXPECT_EQ(engine.loadedScenes()[2]->name(), "Small");
}

// A paced reload waiting for its old copy to go still holds back the loads asked for after it,
// even one read and ready to build in that step.
TEST(BackgroundLoad, APacedReloadKeepsItsPlaceInTheOrder) {
  BigScene content;
  content.addEmptyScene("Small");
  content.addEmptyScene("Other");
  std::unique_ptr<engine::Engine> engine = content.engine(kTinySlice, {"P", "Small", "Other"});
  engine::AsyncOperationPtr first = engine->loadSceneAsync("Small");
  stepUntil(*engine, [&] { return first->isDone(); });
  engine->unloadSceneAsync("Small");
  engine::AsyncOperationPtr again = engine->loadSceneAsync("Small");
  engine::AsyncOperationPtr other = engine->loadSceneAsync("Other");
  // Time for both reads, so that the later load could be built in the step the reload waits.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  stepUntil(*engine, [&] {
    EXPECT_TRUE(again->isDone() || !other->isDone());
    return other->isDone();
  });
  ASSERT_EQ(engine->loadedScenes().size(), 3u);
  EXPECT_EQ(engine->loadedScenes()[1]->name(), "Small");
  EXPECT_EQ(engine->loadedScenes()[2]->name(), "Other");
}

// An immediate load exists from the next frame step even while a paced one is still building.
TEST(BackgroundLoad, AnImmediateLoadDoesNotWaitForAPacedOne) {
  BigScene content;
  content.addEmptyScene("Small");
  std::unique_ptr<engine::Engine> made = content.engine(kTinySlice, {"P", "Big", "Small"});
  engine::Engine& engine = *made;
  engine::AsyncOperationPtr big = engine.loadSceneAsync("Big");
  ASSERT_TRUE(engine.loadScene("Small"));
  engine.step(1.0 / 60);
  EXPECT_NE(engine.findScene("Small"), nullptr);
  EXPECT_FALSE(big->isDone());
  stepUntil(engine, [&] { return big->isDone(); });
  EXPECT_NE(engine.findScene("Big"), nullptr);
}

// A scene built only to be checked looks for its media without decoding them: fields stay empty,
// and a missing picture is one error line however many objects name it.
TEST(CheckBuild, FindsMediaWithoutDecodingThem) {
  BigScene content;
  std::ofstream(content.folder.path() / "scenes" / "Check.scene.json") << R"({"name": "Check", "objects": [
    {"name": "Here", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/0"}]},
    {"name": "Gone1", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/gone"}]},
    {"name": "Gone2", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/gone"}]}]})";
  std::unique_ptr<engine::Engine> engine = content.engine(0);
  engine::log::Capture log;
  std::string error;
  std::unique_ptr<engine::SceneSource::Document> doc = content.loader->read("Check", error);
  ASSERT_NE(doc, nullptr) << error;
  engine::Scene checked(*engine, "Check");
  ASSERT_TRUE(content.loader->build(*doc, checked, error, engine::SceneSource::Media::Find)) << error;
  EXPECT_EQ(checked.find("Here")->getComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_EQ(log.text(),
            "[error] scenes/Check.scene.json:3:75: objects[1](Gone1).components[0].sprite: resource \"Pictures/gone\" "
            "not found; the field stays empty\n");
  // Built for real, the picture is there and the missing one is not reported again.
  engine::Scene built(*engine, "Check");
  ASSERT_TRUE(content.loader->build(*doc, built, error)) << error;
  EXPECT_NE(built.find("Here")->getComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
