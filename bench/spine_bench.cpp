#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../tests/support/code_scenes.h"
#include "../tests/support/temp_folder.h"
#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/flow/save_document.h"
#include "game/flow/save_load_manager.h"

namespace {

struct Listener {
  int calls = 0;
  void OnChangeItemEvent(int) { ++calls; }
};

// One raise of a bus event with this many subscribed handlers.
void BusRaise(benchmark::State& state) {
  EventHandler::Reset();
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  for (Listener& l : listeners) EventHandler::ChangeItemEvent.subscribe<&Listener::OnChangeItemEvent>(&l);
  int index = 0;
  for (auto _ : state) EventHandler::CallChangeItemEvent(++index);
  benchmark::DoNotOptimize(listeners.front().calls);
  EventHandler::Reset();
}
BENCHMARK(BusRaise)->Arg(1)->Arg(8);

// A full chapter's state: the five participants' records, 7 items, 40 interactive objects and 12
// mini-games.
struct ChapterState {
  OrderedDict<std::string, bool> miniGames, interactives;
  OrderedDict<ItemName, bool> items;
  std::vector<ItemName> held{ItemName::Heart, ItemName::BoxKey, ItemName::handuse};
  OrderedDict<std::string, GameSaveData> records;

  ChapterState() {
    for (int i = 0; i < 12; ++i) miniGames["S1_Game" + std::to_string(i)] = i % 2 == 0;
    for (int i = 0; i < 40; ++i) interactives["Interactive" + std::to_string(i)] = i % 3 == 0;
    for (int i = 0; i < 7; ++i) items[static_cast<ItemName>(i)] = i % 2 == 1;
    GameSaveData game;
    game.gameWeek = 2;
    game.miniGameStateDict = &miniGames;
    GameSaveData objects;
    objects.itemAvailableDict = &items;
    objects.interactiveStateDict = &interactives;
    GameSaveData inventory;
    inventory.itemList = &held;
    GameSaveData transitions;
    transitions.currentScene = "S1_Bedroom";
    records["GameManager"] = game;
    records["ObjectManager"] = objects;
    records["InventoryManager"] = inventory;
    records["TransitionManager"] = transitions;
  }
};

// Building the save document of a full chapter's state (the target is 30 µs).
void SaveDocumentBuild(benchmark::State& state) {
  ChapterState chapter;
  std::string text, problem;
  for (auto _ : state) {
    SaveDocument::write(chapter.records, text, problem);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveDocumentBuild);

// Reading back a save of 10,000 mini-game keys and restoring the map as the game manager does:
// parse, check, then copy (the target is well under 10 ms; restoring was once quadratic).
void SaveRestore10000Keys(benchmark::State& state) {
  ChapterState chapter;
  for (int i = 0; i < 10000; ++i) chapter.miniGames["M" + std::to_string((i * 7919) % 10000)] = i % 2 == 0;
  std::string text, problem;
  SaveDocument::write(chapter.records, text, problem);
  const std::vector<std::string> names{"GameManager", "ObjectManager", "InventoryManager", "TransitionManager"};
  for (auto _ : state) {
    OrderedDict<std::string, SaveDocument::Record> records;
    if (!SaveDocument::read(text, names, records, problem)) state.SkipWithError(problem.c_str());
    GameSaveData game = records["GameManager"].view();
    OrderedDict<std::string, bool> restored = *game.miniGameStateDict;
    benchmark::DoNotOptimize(restored.size());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveRestore10000Keys)->Unit(benchmark::kMillisecond);

// A participant that hands the save manager one part of the chapter's state.
class Part : public engine::Component, public ISaveable {
 public:
  Part(std::string name, GameSaveData record) : ISaveable(std::move(name)), record_(record) {}
  GameSaveData GenerateSaveData() override { return record_; }
  void RestoreGameData(GameSaveData) override {}

 protected:
  void start() override { SaveableRegister(); }

 private:
  GameSaveData record_;
};

// The whole Save with its atomic replace (write, flush, sync, rename, sync the folder): 100 saves,
// reported as their median and slowest.
void SaveWhole(benchmark::State& state) {
  ChapterState chapter;
  test::TempFolder folder;
  test::CodeScenes scenes;
  engine::EngineSettings settings = test::settingsWithScenes({"P"});
  settings.dataFolder = folder.path();
  scenes.add("P", [&chapter](engine::Scene& s) {
    s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
    for (const auto& [name, record] : chapter.records) s.createObject(name)->addComponent<Part>(name, record);
  });
  engine::Engine engine(settings, scenes);
  engine.launch();
  engine.step(1.0 / 60);
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (int i = 0; i < 100; ++i) {
      const auto start = std::chrono::steady_clock::now();
      SaveLoadManager::Instance()->Save();
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["slowest_us"] = micros.back();
}
BENCHMARK(SaveWhole)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
