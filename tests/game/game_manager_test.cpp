/*
 * Runs a GameManager inside a real engine to check its start-up order, its response to events and
 * the save record it produces and restores. GameWorld supplies a persistent scene, a menu scene
 * and a temporary data folder, and one journal collects what happens in order. StartUpWitness
 * stands in as the audio device, which turns the start of the music into a moment at which the
 * test can save and look at the result. Event subscriptions are static, so the fixture resets them
 * around each test.
 */
#include "game/flow/game_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/flow/save_load_manager.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace {

using Journal = std::vector<std::string>;

// Writes what reaches it from the game manager's start-up into one journal; as the audio
// device it sees the music start.
struct StartUpWitness : engine::AudioDevice {
  // The journal belongs to GameWorld, which is built after the witness, so the test sets this
  // afterwards. It must be set before the first frame because the callbacks use it unchecked.
  Journal* journal = nullptr;
  void OnGameStateChangeEvent(GameState state) {
    journal->push_back("GameStateChangeEvent(" + std::string(enumName(state)) + ")");
  }
  engine::Voice play(const std::shared_ptr<const engine::AudioClip>& clip, const engine::VoiceSettings&) override {
    journal->push_back("play(" + clip->resourcePath() + ")");
    // Registration is the last step: the game manager is not a participant yet.
    SaveLoadManager::Instance()->Save();
    // Reads back the file that Save has just written. The whole content goes into the journal, so
    // an empty document appears as "saved {}".
    std::ifstream in(SaveLoadManager::Instance()->engine().dataFolder() / "SAVE" / "data.sav");
    journal->push_back("saved " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    return engine::Voice{1};
  }
  void stop(engine::Voice) override {}
  void setVolume(engine::Voice, float) override {}
  bool isSounding(engine::Voice) const override { return false; }
  void setPaused(bool) override {}
};

// The persistent scene with the save manager, the game manager and, when asked, the sound
// manager with its output; the menu scene journals its load.
struct GameWorld {
  // Members are destroyed in reverse order, so the folder, scenes and resources declared ahead of
  // the engine outlive it. They are also ready when its constructor receives them.
  test::TempFolder folder;
  test::CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  engine::Engine engine;
  Journal journal;
  GameManager* game = nullptr;

  explicit GameWorld(bool withSound = false, std::unique_ptr<engine::AudioDevice> device = nullptr)
      : engine(settings(folder.path()), scenes, &resources) {
    // The device goes in before launch so that the first clip played already reaches it.
    if (device) engine.setAudio(std::move(device));
    // withSound is captured by copy because the stored builder can outlive the constructor's
    // parameter.
    scenes.add("P", [this, withSound](engine::Scene& s) {
      s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
      game = s.createObject("GameManager")->addComponent<GameManager>();
      if (withSound) {
        engine::GameObject* sound = s.createObject("SoundManager");
        sound->addComponent<engine::AudioSource>()->playOnAwake = false;
        sound->addComponent<SoundManager>();
      }
    });
    scenes.add("Menu", [this](engine::Scene&) { journal.push_back("Menu loaded"); });
    EXPECT_TRUE(engine.launch());
  }

  static engine::EngineSettings settings(const std::filesystem::path& dataFolder) {
    engine::EngineSettings s = test::settingsWithScenes({"P", "Menu"});
    s.dataFolder = dataFolder;
    return s;
  }
};

class GameManagerTest : public testing::Test {
 protected:
  void SetUp() override { EventHandler::Reset(); }
  void TearDown() override { EventHandler::Reset(); }
  engine::log::Capture log;
};

TEST_F(GameManagerTest, StartUpLoadsTheMenuOpensPlayStartsTheMusicThenRegisters) {
  auto device = std::make_unique<StartUpWitness>();
  // The engine takes ownership of the device, so a plain pointer is kept to reach the witness
  // afterwards.
  StartUpWitness* witness = device.get();
  GameWorld w(true, std::move(device));
  witness->journal = &w.journal;
  // Subscribing after launch is still in time, since the state change is raised during the first
  // step.
  EventHandler::GameStateChangeEvent.subscribe<&StartUpWitness::OnGameStateChangeEvent>(witness);
  EXPECT_TRUE(w.journal.empty()) << "nothing happens before the first frame";

  w.engine.step(1.0 / 60);
  EXPECT_EQ(w.journal,
            (Journal{"Menu loaded", "GameStateChangeEvent(GamePlay)", "play(Music/BGM/Bgm_corridor)", "saved {}"}));

  w.engine.step(1.0 / 60);
  ASSERT_NE(w.engine.findScene("Menu"), nullptr) << "the menu is present from the next frame on";
  EXPECT_EQ(w.engine.activeScene()->name(), "P") << "the menu is not made the active scene";

  // The same call that wrote {} while the music was starting now writes a GameManager entry, which
  // shows that registration came after the music.
  SaveLoadManager::Instance()->Save();
  std::ifstream in(w.folder.path() / "SAVE" / "data.sav");
  const auto document = nlohmann::ordered_json::parse(in);
  EXPECT_TRUE(document.contains("GameManager")) << document.dump();
}

TEST_F(GameManagerTest, StartUpWithoutASoundManagerPlaysNothingAndLogsNothing) {
  GameWorld w;
  w.engine.step(1.0 / 60);
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST_F(GameManagerTest, PassReportedTwiceLeavesOneTrueEntryInFirstReportedOrder) {
  GameWorld w;
  w.engine.step(1.0 / 60);
  EventHandler::CallGamePassEvent("S1_Box");
  // Names are compared with case, so this adds a second entry, while the third call finds the
  // first one again and leaves the order alone.
  EventHandler::CallGamePassEvent("s1_box");
  EventHandler::CallGamePassEvent("S1_Box");
  const GameSaveData saved = w.game->GenerateSaveData();
  ASSERT_NE(saved.miniGameStateDict, nullptr);
  EXPECT_EQ(std::vector(saved.miniGameStateDict->begin(), saved.miniGameStateDict->end()),
            (std::vector<std::pair<std::string, bool>>{{"S1_Box", true}, {"s1_box", true}}));
}

TEST_F(GameManagerTest, NewGameStoresTheWeekAndEmptiesTheMap) {
  GameWorld w;
  w.engine.step(1.0 / 60);
  // Gives the map an entry, so that finding it empty later proves the new game cleared it.
  EventHandler::CallGamePassEvent("S1_Box");
  EventHandler::CallStartNewGameEvent(2);
  const GameSaveData saved = w.game->GenerateSaveData();
  EXPECT_EQ(saved.gameWeek, 2);
  EXPECT_TRUE(saved.miniGameStateDict->empty());
  EXPECT_FALSE(saved.currentScene.has_value());
  EXPECT_EQ(saved.currentIndex, 0);
  // The manager fills in the week and the mini-game map; the checks here confirm that the
  // remaining fields keep their empty defaults.
  EXPECT_EQ(saved.itemAvailableDict, nullptr);
  EXPECT_EQ(saved.interactiveStateDict, nullptr);
  EXPECT_EQ(saved.itemList, nullptr);
}

TEST_F(GameManagerTest, RestoreTakesWeekAndMapAndANullMapBecomesEmpty) {
  GameWorld w;
  w.engine.step(1.0 / 60);
  OrderedDict<std::string, bool> stored;
  stored["S2_Clock"] = false;
  GameSaveData record;
  record.gameWeek = 3;
  // The record holds only a pointer, so the map must stay alive until RestoreGameData has run.
  record.miniGameStateDict = &stored;
  w.game->RestoreGameData(record);
  GameSaveData saved = w.game->GenerateSaveData();
  EXPECT_EQ(saved.gameWeek, 3);
  ASSERT_EQ(saved.miniGameStateDict->size(), 1u);
  const bool* clock = saved.miniGameStateDict->find("S2_Clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(*clock) << "a false entry from a file stays false";

  // A default record carries week 0 and a null map. The pass reported next must land in a fresh
  // map: a size of 1 shows both that the null was replaced and that S2_Clock is gone.
  w.game->RestoreGameData(GameSaveData{});
  EventHandler::CallGamePassEvent("S1_Box");
  saved = w.game->GenerateSaveData();
  EXPECT_EQ(saved.gameWeek, 0);
  EXPECT_EQ(saved.miniGameStateDict->size(), 1u);
}

TEST_F(GameManagerTest, DisabledManagerNoLongerListens) {
  GameWorld w;
  w.engine.step(1.0 / 60);
  // Disabling comes after the first step, so the manager has been through start-up before it stops
  // listening.
  w.game->setEnabled(false);
  EventHandler::CallGamePassEvent("S1_Box");
  EventHandler::CallStartNewGameEvent(4);
  const GameSaveData saved = w.game->GenerateSaveData();
  EXPECT_EQ(saved.gameWeek, 0);
  EXPECT_TRUE(saved.miniGameStateDict->empty());
  // This event is not raised here, so its subscriber count is checked instead: zero means that no
  // subscription is left behind.
  EXPECT_EQ(EventHandler::AfterSceneLoadedEvent.size(), 0u);
}

TEST(GameManagerRegistration, SceneFilesCanNameTheManager) {
  engine::Registry reg;
  registerGameManager(reg);
  const engine::ComponentType* type = reg.findComponent("GameManager");
  ASSERT_NE(type, nullptr);
  // The temporary returned by create lives until the end of the full expression, so the cast
  // examines an object that still exists.
  EXPECT_NE(dynamic_cast<GameManager*>(type->create().get()), nullptr);
}

}  // namespace
