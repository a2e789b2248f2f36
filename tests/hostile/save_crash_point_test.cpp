// The save path over a file layer that fails or stops at its N-th system call: whatever call is
// hit, the save file is the old document or the new one, and a failed save says so in one line,
// keeps the old file byte for byte and leaves no temporary file.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/flow/game_manager.h"
#include "engine/platform/durable_file.h"
#include "game/flow/save_load_manager.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t errorLines(const engine::log::Capture& capture) {
  return std::count_if(capture.lines().begin(), capture.lines().end(),
                       [](const engine::log::Line& l) { return l.level == engine::log::Level::Error; });
}

// Counts the calls; the N-th one fails with `error` (the later ones run), or, stopping, that
// call and every later one does nothing, as if the process had died there.
class ScriptedLayer : public engine::FileCalls {
 public:
  enum class Mode { Count, Fail, Stop };
  ScriptedLayer(Mode mode, int at, int error) : mode_(mode), at_(at), error_(error) {}

  int calls = 0;

  int open(const char* path, int flags, mode_t mode) override {
    return hit() ? -1 : engine::FileCalls::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    return hit() ? -1 : engine::FileCalls::write(fd, data, size);
  }
  int fsync(int fd) override { return hit() ? -1 : engine::FileCalls::fsync(fd); }
  int close(int fd) override {
    // A process that dies still has its descriptors closed, and so does this test's.
    if (hit()) {
      engine::FileCalls::close(fd);
      return -1;
    }
    return engine::FileCalls::close(fd);
  }
  int rename(const char* from, const char* to) override { return hit() ? -1 : engine::FileCalls::rename(from, to); }
  int unlink(const char* path) override { return hit() ? -1 : engine::FileCalls::unlink(path); }

 private:
  bool hit() {
    ++calls;
    const bool failing = (mode_ == Mode::Fail && calls == at_) || (mode_ == Mode::Stop && calls >= at_);
    if (failing) errno = mode_ == Mode::Stop ? EIO : error_;
    return failing;
  }

  Mode mode_;
  int at_;
  int error_;
};

// The persistent scene with the save manager and the game manager, whose solved mini-games
// are the state saved.
struct World {
  test::CodeScenes scenes;
  engine::Engine engine;
  SaveLoadManager* manager = nullptr;
  GameManager* game = nullptr;

  explicit World(const fs::path& dataFolder) : engine(settings(dataFolder), scenes) {
    scenes.add("P", [this](engine::Scene& s) {
      manager = s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
      game = s.createObject("GameManager")->addComponent<GameManager>();
    });
    scenes.add("Menu", [](engine::Scene&) {});
    EXPECT_TRUE(engine.launch());
    engine.step(1.0 / 60);
  }
  static engine::EngineSettings settings(const fs::path& dataFolder) {
    engine::EngineSettings s = test::settingsWithScenes({"P", "Menu"});
    s.dataFolder = dataFolder;
    return s;
  }
  fs::path file() const { return engine.dataFolder() / "SAVE" / "data.sav"; }
};

struct Sweep {
  const char* name;
  ScriptedLayer::Mode mode;
  int error;
  bool firstSave;  // no save folder yet: the folders are created (and synced) too
  friend void PrintTo(const Sweep& s, std::ostream* os) { *os << s.name; }
};

class SaveCrashPoints : public testing::TestWithParam<Sweep> {
 protected:
  void SetUp() override { EventHandler::Reset(); }
  void TearDown() override { EventHandler::Reset(); }

  // Saves the old state (unless this is the first save), then the new state over `layer`;
  // returns the old and the new documents.
  std::pair<std::string, std::string> run(const fs::path& dataFolder, ScriptedLayer& layer) {
    std::string old;
    {
      EventHandler::Reset();
      World w(dataFolder);
      EventHandler::CallGamePassEvent("Old");
      if (!GetParam().firstSave) w.manager->Save();
      old = readText(w.file());
      EventHandler::CallGamePassEvent("New");
      w.manager->setFileLayer(&layer);
      log.clear();
      w.manager->Save();
      w.manager->setFileLayer(nullptr);
    }
    // What the new document is: the same save over the system's own calls, elsewhere.
    const test::TempFolder elsewhere;
    EventHandler::Reset();
    World reference(elsewhere.path());
    EventHandler::CallGamePassEvent("Old");
    EventHandler::CallGamePassEvent("New");
    engine::log::Capture quiet;
    reference.manager->Save();
    return {old, readText(reference.file())};
  }

  engine::log::Capture log;
};

TEST_P(SaveCrashPoints, TheFileIsTheOldOrTheNewDocumentAtEveryCall) {
  int calls = 0;
  {
    const test::TempFolder folder;
    ScriptedLayer counter(ScriptedLayer::Mode::Count, 0, 0);
    run(folder.path(), counter);
    calls = counter.calls;
    EXPECT_TRUE(log.contains("Save success")) << log.text();
  }
  // Temporary file: open, write, fsync, close; rename; folder: open, fsync, close; and, for a
  // first save, open, fsync and close of the folder the new save folder is made in.
  EXPECT_EQ(calls, GetParam().firstSave ? 11 : 8);

  for (int at = 1; at <= calls; ++at) {
    SCOPED_TRACE("call " + std::to_string(at));
    const test::TempFolder folder;
    ScriptedLayer layer(GetParam().mode, at, GetParam().error);
    const auto [old, fresh] = run(folder.path(), layer);
    const fs::path file = folder.path() / "SAVE" / "data.sav";
    const std::string now = fs::exists(file) ? readText(file) : "";
    // The rename is the fourth call from the end (the folder's open, fsync and close follow it):
    // up to it the file is the old document, after it the new one.
    EXPECT_EQ(now, at <= calls - 3 ? old : fresh);

    if (GetParam().mode == ScriptedLayer::Mode::Fail) {
      EXPECT_EQ(errorLines(log), 1u) << log.text();
      EXPECT_FALSE(log.contains("Save success")) << log.text();
      EXPECT_TRUE(log.contains(std::strerror(GetParam().error))) << log.text();
      EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }

    // A continue after the crash or the failure restores what the file holds, without a word,
    // and the next save over the system's calls succeeds.
    EventHandler::Reset();
    World resumed(folder.path());
    log.clear();
    resumed.manager->Load();
    EXPECT_EQ(errorLines(log), 0u) << log.text();
    EXPECT_FALSE(fs::exists(file.string() + ".bad"));
    EXPECT_EQ(resumed.game->GenerateSaveData().miniGameStateDict->contains("Old"), !now.empty());
    resumed.manager->Save();
    EXPECT_TRUE(log.contains("Save success")) << log.text();
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCrashPoints,
                         testing::Values(Sweep{"StopOverAnOldSave", ScriptedLayer::Mode::Stop, 0, false},
                                         Sweep{"StopAtTheFirstSave", ScriptedLayer::Mode::Stop, 0, true},
                                         Sweep{"NoSpaceOverAnOldSave", ScriptedLayer::Mode::Fail, ENOSPC, false},
                                         Sweep{"InputOutputErrorOverAnOldSave", ScriptedLayer::Mode::Fail, EIO, false},
                                         Sweep{"NoSpaceAtTheFirstSave", ScriptedLayer::Mode::Fail, ENOSPC, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A new game removes the save and syncs its folder; a failure there is one line and the file
// stays or goes, never half.
TEST(SaveCrashPoints, NewGameRemovesTheSaveAndSaysSoWhenItCannot) {
  // Counted first: unlink, then the folder's open, fsync and close.
  for (int at = 0; at <= 4; ++at) {
    SCOPED_TRACE("call " + std::to_string(at));
    EventHandler::Reset();
    const test::TempFolder folder;
    World w(folder.path());
    w.manager->Save();
    ScriptedLayer layer(at == 0 ? ScriptedLayer::Mode::Count : ScriptedLayer::Mode::Fail, at, EIO);
    w.manager->setFileLayer(&layer);
    engine::log::Capture log;
    EventHandler::CallStartNewGameEvent(1);
    w.manager->setFileLayer(nullptr);
    if (at == 0) {
      EXPECT_EQ(layer.calls, 4);
    }
    EXPECT_EQ(errorLines(log), at == 0 ? 0u : 1u) << log.text();
    EXPECT_EQ(fs::exists(w.file()), at == 1);
  }
  EventHandler::Reset();
}

}  // namespace
