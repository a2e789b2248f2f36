/*
 * Tests when scenes come and go, which one is active, and which requests are refused. Scenes are
 * built by code registered in CodeScenes; launch() brings up Persistent, and later loads and
 * unloads are queued and carried out by step(). Loader drives a full round trip from inside a
 * routine, while the other tests make requests directly and step by hand. Log text is compared
 * whole, so an extra or missing line fails a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "support/code_scenes.h"

namespace {

using engine::AsyncOperationPtr;
using engine::Routine;

// Loads Room asynchronously, waits for it, makes it active, then unloads it and waits again;
// records the frame of each step.
class Loader : public engine::Component {
 public:
  std::vector<std::string> journal;
  // Kept as members so that the test can look at an operation after the routine has ended.
  AsyncOperationPtr load, unload;

 protected:
  void start() override { startRoutine(run()); }

 private:
  Routine run() {
    load = engine().loadSceneAsync("Room");
    note("requested");
    co_await engine::WaitFor(load);
    // Writes "-" if the operation were done before the scene could be found, so the journal also
    // checks that order.
    note(std::string("loaded ") + (engine().findScene("Room") ? "Room" : "-"));
    // Room is made active on purpose: unloading it then forces the engine to choose another active
    // scene.
    engine().setActiveScene(engine().findScene("Room"));
    // Moves the unload request into a frame of its own, so that its timing can be told apart from
    // that of the load.
    co_await engine::NextFrame{};
    unload = engine().unloadSceneAsync("Room");
    co_await engine::WaitFor(unload);
    note("unloaded, active " + engine().activeScene()->name());
  }
  void note(const std::string& what) { journal.push_back(std::to_string(engine().clock().frameCount()) + " " + what); }
};

// scenes stands before engine because members are built in this order and destroyed in reverse,
// and the engine uses scenes throughout. The scenes are added after the engine is built, which
// works as long as it happens before launch(). "Broken" is listed but gets no code.
struct SceneWorld {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({"Persistent", "Room", "Broken"}), scenes};
  SceneWorld() {
    scenes.add("Persistent", [](engine::Scene& s) { s.createObject("Managers")->addComponent<Loader>(); });
    scenes.add("Room", [](engine::Scene& s) { s.createObject("Door"); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
};

TEST(Scenes, AsyncLoadAndUnloadFinishInLaterFramesAndTheFirstSceneBecomesActiveAgain) {
  SceneWorld w;
  ASSERT_TRUE(w.engine.launch());
  // Already true before the first step, so launch() itself brings up and activates the first
  // scene.
  EXPECT_EQ(w.engine.activeScene()->name(), "Persistent");
  w.frames(5);
  auto* loader = w.engine.findObject("Persistent/Managers")->getComponent<Loader>();
  // Requested in frame 1, created in frame 2's load phase, so the routine resumes in frame 2;
  // the unload asked in frame 3 runs at the end of frame 3 and is seen in frame 4.
  EXPECT_EQ(loader->journal,
            (std::vector<std::string>{"1 requested", "2 loaded Room", "4 unloaded, active Persistent"}));
  EXPECT_FALSE(loader->load->failed());
  std::vector<std::string> names;
  for (auto* s : w.engine.loadedScenes()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Persistent"}));
}

// loadScene() returns true at once, yet the door can be found only after a step. The new scene
// goes to the back of loadedScenes() and does not become active by itself.
TEST(Scenes, ImmediateLoadExistsFromTheNextFrameInLoadOrder) {
  SceneWorld w;
  ASSERT_TRUE(w.engine.launch());
  ASSERT_TRUE(w.engine.loadScene("Room"));
  EXPECT_EQ(w.engine.findObject("Room/Door"), nullptr);
  w.frames(1);
  ASSERT_NE(w.engine.findObject("Room/Door"), nullptr);
  EXPECT_TRUE(w.engine.findObject("Room/Door")->activeInHierarchy());
  EXPECT_EQ(w.engine.loadedScenes().back()->name(), "Room");
  EXPECT_EQ(w.engine.activeScene()->name(), "Persistent");
}

TEST(Scenes, RefusedRequestsLogOneLineAndChangeNothing) {
  SceneWorld w;
  ASSERT_TRUE(w.engine.launch());
  engine::log::Capture capture;
  EXPECT_FALSE(w.engine.loadScene("../secret"));
  // Refused at the call: the caller still gets an operation, one that is already done and failed,
  // so there is no null to test for.
  AsyncOperationPtr unknown = w.engine.loadSceneAsync("Nowhere");
  EXPECT_TRUE(unknown->isDone());
  EXPECT_TRUE(unknown->failed());
  AsyncOperationPtr notLoaded = w.engine.unloadSceneAsync("Room");
  EXPECT_TRUE(notLoaded->failed());
  AsyncOperationPtr broken = w.engine.loadSceneAsync("Broken");  // listed, but its file is missing
  // The name passes the check against the list, so the failure comes in the next step, when the
  // file is needed.
  EXPECT_FALSE(broken->isDone());
  w.frames(1);
  EXPECT_TRUE(broken->isDone());
  EXPECT_TRUE(broken->failed());
  EXPECT_EQ(capture.text(),
            "[error] Scene \"../secret\" is not in the game's scene list\n"
            "[error] Scene \"Nowhere\" is not in the game's scene list\n"
            "[error] Scene \"Room\" is not loaded\n"
            "[error] scenes/Broken.scene.json: cannot open the file\n");
  EXPECT_EQ(w.engine.loadedScenes().size(), 1u);
  // Stands after the log comparison, so just the return value is checked.
  EXPECT_FALSE(w.engine.setActiveScene(nullptr));
}

TEST(Scenes, OneCopyOfASceneAtATimeAndThePersistentSceneStays) {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({"Persistent", "Room"}), scenes};
  scenes.add("Persistent", [](engine::Scene&) {});
  scenes.add("Room", [](engine::Scene& s) { s.createObject("Door"); });
  ASSERT_TRUE(engine.launch());
  // begin() and end() come from two separate calls, so loadedScenes() has to hand out the same
  // container both times.
  auto roomCount = [&engine] {
    return std::count_if(engine.loadedScenes().begin(), engine.loadedScenes().end(),
                         [](const engine::Scene* s) { return s->name() == "Room"; });
  };
  engine::log::Capture capture;
  ASSERT_TRUE(engine.loadScene("Room"));
  // The first request is still queued here, so the reason logged is "already loading"; after the
  // step below it is "already loaded".
  EXPECT_FALSE(engine.loadScene("Room"));
  EXPECT_TRUE(engine.loadSceneAsync("Room")->failed());
  engine.step(1.0 / 60);
  EXPECT_TRUE(engine.loadSceneAsync("Room")->failed());
  EXPECT_TRUE(engine.unloadSceneAsync("Persistent")->failed());
  EXPECT_EQ(capture.text(),
            "[error] Scene \"Room\" is already loading\n"
            "[error] Scene \"Room\" is already loading\n"
            "[error] Scene \"Room\" is already loaded\n"
            "[error] Scene \"Persistent\" is the persistent scene and is never unloaded\n");
  engine.step(1.0 / 60);
  EXPECT_EQ(roomCount(), 1);
  ASSERT_NE(engine.findScene("Persistent"), nullptr);

  // A scene whose unload is queued may be asked for again: the new copy comes once the old one
  // is gone, never beside it.
  capture.clear();
  engine.unloadSceneAsync("Room");
  AsyncOperationPtr again = engine.loadSceneAsync("Room");
  // The old copy is unloaded at the end of this frame, after the load phase, so the new one has to
  // wait for the next step: the count goes 1, 0, 1.
  engine.step(1.0 / 60);
  EXPECT_EQ(roomCount(), 0);
  EXPECT_FALSE(again->isDone());
  engine.step(1.0 / 60);
  EXPECT_TRUE(again->isDone());
  EXPECT_EQ(roomCount(), 1);
  EXPECT_NE(engine.findObject("Room/Door"), nullptr);
  EXPECT_EQ(capture.text(), "");
}

}  // namespace
