#include "game/flow/save_load_manager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_document.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, for the exact comparisons. A file that cannot be opened
// reads as an empty string.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& file, const std::string& text) {
  // The SAVE folder may not exist yet when a test plants a file. The stream below is a temporary,
  // so the file is closed and complete when the function returns.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string fixture(const std::string& name) { return readText(fs::path(TEST_FIXTURES) / "save" / name); }

size_t errorLines(const engine::log::Capture& capture) {
  return std::count_if(capture.lines().begin(), capture.lines().end(),
                       [](const engine::log::Line& l) { return l.level == engine::log::Level::Error; });
}

// A stand-in for the participants built elsewhere: it keeps whichever fields it is given, hands
// them out as live containers and counts its restores.
class Participant : public engine::Component, public ISaveable {
 public:
  explicit Participant(std::string_view name) : ISaveable(name) {}

  SaveDocument::Record state;
  int restores = 0;

  // The view refers to the containers in state instead of copying them, so it is good only while
  // this participant lives and its state is left alone.
  GameSaveData GenerateSaveData() override { return state.view(); }
  // The plain fields are always overwritten, while a null container pointer leaves the present
  // container as it is. Containers are copied, because the incoming ones belong to the caller.
  void RestoreGameData(GameSaveData d) override {
    ++restores;
    state.gameWeek = d.gameWeek;
    state.currentScene = d.currentScene;
    state.currentIndex = d.currentIndex;
    if (d.miniGameStateDict) state.miniGameStateDict = *d.miniGameStateDict;
    if (d.itemAvailableDict) state.itemAvailableDict = *d.itemAvailableDict;
    if (d.interactiveStateDict) state.interactiveStateDict = *d.interactiveStateDict;
    if (d.itemList) state.itemList = *d.itemList;
  }

 protected:
  // Registration waits for start, so a participant is unknown to the manager until the engine has
  // taken a step.
  void start() override { SaveableRegister(); }
};

// Objects are created in this order, and so they register in this order. A bad InventoryManager
// record is therefore met last, which the load cases use to show that the earlier three are left
// alone.
const std::vector<std::string> kFourParticipants = {"TransitionManager", "ObjectManager", "GameManager",
                                                    "InventoryManager"};

// The persistent scene with a save manager and the given participants, in start order;
// "GameManager" is the real one, the others stand-ins.
struct SaveWorld {
  // Declared before the engine, which is constructed with a reference to it, and so destroyed
  // after it.
  test::CodeScenes scenes;
  engine::Engine engine;
  SaveLoadManager* manager = nullptr;
  GameManager* game = nullptr;
  std::vector<Participant*> fakes;

  explicit SaveWorld(const fs::path& dataFolder, std::vector<std::string> participants = kFourParticipants)
      : engine(settings(dataFolder), scenes) {
    // This builder runs during launch() below, when every member exists. The engine's own
    // constructor would be too early, because manager, game and fakes are declared after the
    // engine.
    scenes.add("P", [this, participants](engine::Scene& s) {
      manager = s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
      for (const std::string& name : participants) {
        engine::GameObject* o = s.createObject(name);
        if (name == "GameManager")
          game = o->addComponent<GameManager>();
        else
          fakes.push_back(o->addComponent<Participant>(name));
      }
    });
    // Empty scenes are enough: a load only needs their names to be known, since a saved
    // currentScene must be one of the game's scenes.
    for (const char* name : {"Menu", "S1", "S2"}) scenes.add(name, [](engine::Scene&) {});
    EXPECT_TRUE(engine.launch());
    engine.step(1.0 / 60);  // start steps: the participants register
  }

  // Static because the constructor calls it before any member has been initialised.
  static engine::EngineSettings settings(const fs::path& dataFolder) {
    engine::EngineSettings s = test::settingsWithScenes({"P", "Menu", "S1", "S2"});
    s.dataFolder = dataFolder;
    return s;
  }

  Participant& fake(std::string_view name) {
    for (Participant* p : fakes)
      if (p->saveableName() == name) return *p;
    throw std::out_of_range(std::string(name));
  }
  fs::path file() const { return engine.dataFolder() / "SAVE" / "data.sav"; }

  // The state a new game's first transition saves: the first scene, nothing recorded or held.
  void newGame(int week) {
    // Passes the week to the real GameManager, and also deletes any save file already there. The
    // emplace calls below create empty containers, which new_game.sav holds as {} and [].
    EventHandler::CallStartNewGameEvent(week);
    fake("TransitionManager").state.currentScene = "S1";
    fake("ObjectManager").state.itemAvailableDict.emplace();
    fake("ObjectManager").state.interactiveStateDict.emplace();
    fake("InventoryManager").state.itemList.emplace();
  }

  // A chapter played through: Heart and BoxKey picked up in that order, two puzzles solved (one
  // of them twice), two interactive objects recorded.
  void playChapter() {
    // Comes first because it creates the containers dereferenced below.
    newGame(1);
    fake("TransitionManager").state.currentScene = "S2";
    auto& items = *fake("ObjectManager").state.itemAvailableDict;
    items[ItemName::Heart] = false;
    items[ItemName::BoxKey] = false;
    items[ItemName::handuse] = true;
    auto& interactives = *fake("ObjectManager").state.interactiveStateDict;
    interactives["Door"] = true;
    interactives["抽屉"] = false;
    EventHandler::CallGamePassEvent("S1_Box");
    EventHandler::CallGamePassEvent("S2_Clock");
    // The repeated event must not add a second S1_Box entry; the comparison with chapter.sav would
    // show it.
    EventHandler::CallGamePassEvent("S1_Box");
    *fake("InventoryManager").state.itemList = {ItemName::Heart, ItemName::BoxKey};
  }
};

class SaveLoad : public testing::Test {
 protected:
  // The handlers are static, so one test's listeners could otherwise be called by the next. A
  // SaveWorld is a local of the test body and is already gone when TearDown runs.
  void SetUp() override { EventHandler::Reset(); }
  void TearDown() override { EventHandler::Reset(); }
  test::TempFolder folder;
  // Collects from before the world starts, so tests that count lines usually clear it just before
  // the call they examine.
  engine::log::Capture log;
};

TEST(SaveLoadManagerRegistration, SceneFilesCanNameTheManager) {
  engine::Registry reg;
  registerSaveLoadManager(reg);
  const engine::ComponentType* type = reg.findComponent("SaveLoadManager");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(dynamic_cast<SaveLoadManager*>(type->create().get()), nullptr);
}

// ---- The document's form --------------------------------------------------------------------

struct FormCase {
  const char* name;
  std::vector<std::string> participants;
  // Runs after the participants have registered and before the first save.
  std::function<void(SaveWorld&)> play;
  const char* expected;
  // Makes the test framework print the case by name in its messages.
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

class SaveForm : public SaveLoad, public testing::WithParamInterface<FormCase> {};

TEST_P(SaveForm, DocumentMatchesTheExpectedFileByteForByte) {
  SaveWorld w(folder.path(), GetParam().participants);
  GetParam().play(w);
  w.manager->Save();
  const std::string first = readText(w.file());
  EXPECT_EQ(first, fixture(GetParam().expected));
  EXPECT_TRUE(log.contains("Save success")) << log.text();

  // Saving must depend on the state alone: a counter, a time or an unstable key order in the
  // document would show up here.
  w.manager->Save();
  EXPECT_EQ(readText(w.file()), first) << "saving again without changes changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveForm,
    testing::Values(FormCase{"NoParticipants", {}, [](SaveWorld&) {}, "empty.sav"},
                    FormCase{"NewGame", kFourParticipants, [](SaveWorld& w) { w.newGame(2); }, "new_game.sav"},
                    FormCase{"FullChapter", kFourParticipants, [](SaveWorld& w) { w.playChapter(); }, "chapter.sav"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SaveLoad, RoundTripRestoresEveryParticipant) {
  {
    // The inner block destroys the first world before the second starts. Only the file passes
    // between them, and the first world's listeners do not hear the second world's events.
    SaveWorld played(folder.path());
    played.playChapter();
    played.manager->Save();
  }
  SaveWorld resumed(folder.path());
  resumed.manager->Load();
  for (Participant* p : resumed.fakes) EXPECT_EQ(p->restores, 1) << p->saveableName();
  EXPECT_EQ(resumed.fake("TransitionManager").state.currentScene, "S2");
  // Saving the restored state writes the same document: every field of every record came back.
  resumed.manager->Save();
  // This also covers the real GameManager, which keeps no count of restores: its week and solved
  // puzzles must have come back for the bytes to match.
  EXPECT_EQ(readText(resumed.file()), fixture("chapter.sav"));
  EXPECT_EQ(errorLines(log), 0u) << log.text();
}

TEST_F(SaveLoad, LoadWithoutAFileRestoresAndReportsNothing) {
  SaveWorld w(folder.path());
  // Drops the lines of the start, so the check below demands complete silence. Having no save is
  // the normal case, not an error.
  log.clear();
  w.manager->Load();
  for (Participant* p : w.fakes) EXPECT_EQ(p->restores, 0);
  EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST_F(SaveLoad, NewGameDeletesTheFile) {
  SaveWorld w(folder.path());
  w.manager->Save();
  ASSERT_TRUE(fs::exists(w.file()));
  // The manager is not called directly; it hears the event and deletes the file on its own.
  EventHandler::CallStartNewGameEvent(3);
  EXPECT_FALSE(fs::exists(w.file()));
}

TEST_F(SaveLoad, SecondParticipantUnderTheSameNameIsRefused) {
  SaveWorld w(folder.path(), {"InventoryManager", "InventoryManager"});
  EXPECT_EQ(errorLines(log), 1u) << log.text();
  EXPECT_TRUE(log.contains("InventoryManager is already registered")) << log.text();
  // Different items tell the two apart. Heart is stored as the number 1, so the array [1] shows
  // that the first participant to register kept the name.
  w.fakes[0]->state.itemList = std::vector{ItemName::Heart};
  w.fakes[1]->state.itemList = std::vector{ItemName::BoxKey};
  w.manager->Save();
  const auto document = nlohmann::ordered_json::parse(readText(w.file()));
  EXPECT_EQ(document.size(), 1u);
  EXPECT_EQ(document["InventoryManager"]["itemList"], nlohmann::ordered_json::array({1}));
}

TEST_F(SaveLoad, DestroyedParticipantIsLeftOut) {
  SaveWorld w(folder.path(), {"TransitionManager", "InventoryManager"});
  w.engine.destroy(w.fake("TransitionManager").gameObject());
  // No step runs after the destruction, so the participant must already be left out by the time of
  // this call.
  w.manager->Save();
  const auto document = nlohmann::ordered_json::parse(readText(w.file()));
  EXPECT_FALSE(document.contains("TransitionManager"));
  EXPECT_TRUE(document.contains("InventoryManager"));
}

TEST_F(SaveLoad, RegisteringWithoutASaveManagerLogsAnError) {
  // Built by hand because SaveWorld always creates a manager. The step below runs the
  // participant's start, where the registration fails with an error.
  test::CodeScenes scenes;
  engine::Engine e(SaveWorld::settings(folder.path()), scenes);
  scenes.add("P", [](engine::Scene& s) { s.createObject("Inventory")->addComponent<Participant>("InventoryManager"); });
  ASSERT_TRUE(e.launch());
  e.step(1.0 / 60);
  EXPECT_EQ(errorLines(log), 1u) << log.text();
  EXPECT_TRUE(log.contains("no SaveLoadManager")) << log.text();
}

// ---- Files that cannot be used, and files that can --------------------------------------------

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // Fails the test if the text to replace is absent. Otherwise the case would quietly use an
  // unedited, good file. Only the first occurrence is replaced.
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// new_game.sav with one edit.
std::string goodWith(const std::string& from, const std::string& to) {
  return replaced(fixture("new_game.sav"), from, to);
}

// For edits that are awkward as text, such as removing a record. The ordered JSON type keeps the
// members in file order, so nothing but the edit changes the sequence.
std::string goodEdited(const std::function<void(nlohmann::ordered_json&)>& edit) {
  auto document = nlohmann::ordered_json::parse(fixture("new_game.sav"));
  edit(document);
  return document.dump(2);
}

struct FileCase {
  const char* name;
  std::function<void(const fs::path& file)> put;  // puts the file in place
  const char* reason;                             // a fragment of the error line; null: accepted
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

// Delays make until the test runs. The fixture is then read, and a failed replacement reported,
// inside the test it belongs to and not while the list of cases is being built.
std::function<void(const fs::path&)> text(std::function<std::string()> make) {
  return [make](const fs::path& file) { writeText(file, make()); };
}

class LoadFile : public SaveLoad, public testing::WithParamInterface<FileCase> {};

// Handles both outcomes: a case without a reason must be accepted and restored, and the others
// must leave the game as it was and move the file to a .bad name.
TEST_P(LoadFile, UnusableFileIsSetAsideAndRestoresNothing) {
  SaveWorld w(folder.path());
  // The state before the load: a game at week 5 with one puzzle solved.
  EventHandler::CallStartNewGameEvent(5);
  EventHandler::CallGamePassEvent("Old");
  // The file goes in after the new game event, because that event deletes the save.
  GetParam().put(w.file());
  // Folders and pipes have no content to compare, and reading a pipe without a writer would block
  // the test.
  const bool isFile = fs::is_regular_file(w.file());
  const std::string content = isFile ? readText(w.file()) : "";
  log.clear();

  w.manager->Load();

  const GameSaveData game = w.game->GenerateSaveData();
  if (!GetParam().reason) {
    EXPECT_EQ(errorLines(log), 0u) << log.text();
    for (Participant* p : w.fakes) EXPECT_EQ(p->restores, 1) << p->saveableName();
    EXPECT_EQ(w.fake("TransitionManager").state.currentScene, "S1");
    // The file's week replaces 5, and the solved puzzle "Old" must be gone as well. That holds
    // even where the file gives null for the dictionary, so a restore does not merge with the
    // earlier state.
    EXPECT_EQ(game.gameWeek, 2);
    EXPECT_TRUE(game.miniGameStateDict->empty());
    EXPECT_TRUE(fs::exists(w.file()));
    EXPECT_FALSE(fs::exists(w.file().string() + ".bad"));
    return;
  }
  EXPECT_EQ(errorLines(log), 1u) << log.text();
  // The refusal is a single line altogether, so nothing may be logged besides the error.
  EXPECT_EQ(log.lines().size(), 1u) << log.text();
  EXPECT_TRUE(log.contains(GetParam().reason)) << log.text();
  for (Participant* p : w.fakes) EXPECT_EQ(p->restores, 0) << p->saveableName();
  // Still the state from before the load. In the cases where only the last record is bad, this
  // shows that all records are checked before the first is restored.
  EXPECT_EQ(game.gameWeek, 5);
  EXPECT_EQ(game.miniGameStateDict->size(), 1u);
  EXPECT_TRUE(game.miniGameStateDict->contains("Old"));
  EXPECT_FALSE(fs::exists(w.file()));
  ASSERT_TRUE(fs::exists(w.file().string() + ".bad"));
  // For a folder or a pipe it is enough that something now exists under the .bad name.
  if (isFile) {
    EXPECT_EQ(readText(w.file().string() + ".bad"), content);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFile,
    testing::Values(
        FileCase{"Unreadable", [](const fs::path& f) { fs::create_directories(f / "inside"); },
                 "cannot be read: a folder, not a file"},
        FileCase{"Fifo",
                 [](const fs::path& f) {
                   // No save has been made, so the SAVE folder is missing, and mkfifo does not
                   // create parents. Opening a pipe for reading can block for ever, so the loader
                   // has to look at the kind of file first.
                   fs::create_directories(f.parent_path());
                   ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
                 },
                 "cannot be read: not a regular file"},
        FileCase{"NumberBeyondDoubleInAnIgnoredMember",
                 text([] { return goodWith("\"gameWeek\": 2", "\"later\": [1e400], \"gameWeek\": 2"); }),
                 "a number beyond the range of a double (at byte"},
        FileCase{"Empty", text([] { return std::string(); }), "not JSON in UTF-8 (at byte 1)"},
        FileCase{"NotJson", text([] { return fixture("new_game.sav").substr(0, 100); }), "not JSON in UTF-8"},
        FileCase{"TopLevelNotAnObject", text([] { return std::string("[1, 2]"); }), "top level is not an object"},
        FileCase{"LargerThanOneMegabyte",
                 text([] { return fixture("new_game.sav") + std::string(SaveLoadManager::kMaxFileBytes, ' '); }),
                 "larger than the 1048576 bytes allowed"},
        FileCase{"WeekIsText", text([] { return goodWith("\"gameWeek\": 2", "\"gameWeek\": \"2\""); }),
                 "GameManager.gameWeek is not a 32-bit integer"},
        FileCase{"WeekIsFractional", text([] { return goodWith("\"gameWeek\": 2", "\"gameWeek\": 2.5"); }),
                 "GameManager.gameWeek is not a 32-bit integer"},
        FileCase{"WeekBeyond32Bits", text([] { return goodWith("\"gameWeek\": 2", "\"gameWeek\": 4294967298"); }),
                 "GameManager.gameWeek is not a 32-bit integer"},
        FileCase{"SceneIsNumber", text([] { return goodWith("\"currentScene\": \"S1\"", "\"currentScene\": 1"); }),
                 "TransitionManager.currentScene is not a string"},
        FileCase{"MapValueNotBool",
                 text([] { return goodWith("\"miniGameStateDict\": {}", "\"miniGameStateDict\": {\"S1_Box\": 1}"); }),
                 "GameManager.miniGameStateDict has a value that is not true or false"},
        FileCase{"ItemKeyUnknown", text([] {
                   // Well-formed JSON, but "Sword" is not one of the item names. This map is keyed
                   // by name, whereas itemList holds numbers.
                   return goodWith("\"itemAvailableDict\": {}", "\"itemAvailableDict\": {\"Sword\": false}");
                 }),
                 "ObjectManager.itemAvailableDict has a key that is not an item name"},
        FileCase{"MapIsArray",
                 text([] { return goodWith("\"interactiveStateDict\": {}", "\"interactiveStateDict\": []"); }),
                 "ObjectManager.interactiveStateDict is not an object"},
        // The last participant's record is bad: the three before it must not be restored either.
        FileCase{"ItemListByName", text([] { return goodWith("\"itemList\": []", "\"itemList\": [\"Heart\"]"); }),
                 "InventoryManager.itemList holds a value that is not an item number"},
        FileCase{"ItemListOutOfRange", text([] { return goodWith("\"itemList\": []", "\"itemList\": [7]"); }),
                 "InventoryManager.itemList holds a value that is not an item number"},
        FileCase{"InvalidUtf8", text([] { return goodWith("\"S1\"", "\"S1\xC3\x28\""); }), "not JSON in UTF-8"},
        FileCase{"DeepNesting", text([] {
                   // A parser that recursed for every bracket could exhaust the stack on 100000 of
                   // them. The limit applies although no participant reads the member "deep".
                   return goodWith("\"gameWeek\": 2", "\"deep\": " + std::string(100000, '[') +
                                                          std::string(100000, ']') + ", \"gameWeek\": 2");
                 }),
                 "nests deeper than 16 levels"},
        FileCase{"MissingParticipantRecord",
                 text([] { return goodEdited([](auto& d) { d.erase("InventoryManager"); }); }),
                 "the record \"InventoryManager\" is missing"},
        FileCase{"RecordNotAnObject", text([] { return goodEdited([](auto& d) { d["GameManager"] = 3; }); }),
                 "the record \"GameManager\" is missing or not an object"},
        FileCase{"UnknownScene", text([] { return goodWith("\"currentScene\": \"S1\"", "\"currentScene\": \"S9\""); }),
                 "currentScene \"S9\" is not a scene of the game"},
        FileCase{"SceneNameIsAPath",
                 text([] { return goodWith("\"currentScene\": \"S1\"", "\"currentScene\": \"../scenes/S1\""); }),
                 "is not a scene of the game"},
        FileCase{"ByteOrderMark", text([] { return "\xEF\xBB\xBF" + fixture("new_game.sav"); }), nullptr},
        FileCase{"UnknownMembersIgnored", text([] {
                   return goodEdited([](auto& d) {
                     d["GameManager"]["extra"] = {{"a", {1, 2}}};
                     // The same text as gameWeek in the GameManager record would be refused; under
                     // a name that no participant uses, nothing looks at it.
                     d["Extra"] = {{"gameWeek", "not checked"}};
                   });
                 }),
                 nullptr},
        FileCase{"MembersReorderedOrMissing", text([] {
                   return goodEdited([](auto& d) {
                     // The members come in another order and the dictionary is null, which counts
                     // as missing. The week must still be 2 and the puzzles empty.
                     d["GameManager"] = {{"miniGameStateDict", nullptr}, {"gameWeek", 2}};
                     // A record may be empty but must be there: erasing InventoryManager
                     // altogether is one of the refused cases above.
                     d["InventoryManager"] = nlohmann::ordered_json::object();
                   });
                 }),
                 nullptr}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Writes that fail --------------------------------------------------------------------------

struct WriteCase {
  const char* name;
  // Gets the data folder in the way of a save; returns the folder to start the world with.
  std::function<fs::path(const fs::path& root)> arrange;
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class SaveWrite : public SaveLoad, public testing::WithParamInterface<WriteCase> {};

TEST_P(SaveWrite, FailedWriteLogsOneErrorAndKeepsTheOldFile) {
  // The obstacle is set up before the world starts, so the engine runs with it from launch
  // onwards.
  const fs::path dataFolder = GetParam().arrange(folder.path());
  const fs::path file = dataFolder / "SAVE" / "data.sav";
  const bool hadFile = fs::is_regular_file(file);
  const std::string old = hadFile ? readText(file) : "";
  SaveWorld w(dataFolder);
  // Changes the state so that there is something new to write.
  EventHandler::CallGamePassEvent("S1_Box");
  log.clear();

  w.manager->Save();

  EXPECT_EQ(errorLines(log), 1u) << log.text();
  EXPECT_FALSE(log.contains("Save success")) << log.text();
  if (hadFile) {
    EXPECT_EQ(readText(file), old);
  }
  EXPECT_FALSE(fs::is_regular_file(file.string() + ".tmp")) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveWrite,
                         testing::Values(WriteCase{"DataFolderIsAFile",
                                                   [](const fs::path& root) {
                                                     // A file stands where the data folder should be, so
                                                     // the SAVE folder cannot be created beneath it.
                                                     writeText(root / "data", "a file");
                                                     return root / "data";
                                                   }},
                                         WriteCase{"SaveFileIsAFolder",
                                                   [](const fs::path& root) {
                                                     // Here the SAVE folder is usable, but data.sav is
                                                     // itself a folder with something in it, so the
                                                     // finished document cannot take its place.
                                                     writeText(root / "SAVE" / "data.sav" / "inside", "x");
                                                     return root;
                                                   }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A crash can leave the temporary file behind; the game never makes it a folder or a link, but
// one that is must not block every later save, and a link's target is never touched.
TEST_F(SaveLoad, AStaleTemporaryFolderOrLinkIsReplaced) {
  const fs::path outside = folder.path() / "outside.txt";
  writeText(outside, "not ours");
  for (const bool link : {false, true}) {
    // Each pass has its own data folder, so the link case does not start from what the folder case
    // left.
    SaveWorld w(folder.path() / (link ? "link" : "folder"));
    const fs::path temp = w.file().string() + ".tmp";
    // A recognisable old save: if these two characters are still there afterwards, nothing was
    // written.
    writeText(w.file(), "{}");
    if (link)
      fs::create_symlink(outside, temp);
    else
      writeText(temp / "inside", "x");
    log.clear();
    w.manager->Save();
    EXPECT_EQ(errorLines(log), 0u) << log.text();
    EXPECT_TRUE(log.contains("Save success")) << log.text();
    EXPECT_NE(readText(w.file()), "{}");
    // symlink_status looks at the link itself and does not follow it, so a link left behind is
    // noticed whatever has become of its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    EXPECT_EQ(readText(outside), "not ours");
  }
}

// The loader refuses a file over kMaxFileBytes, so the game never writes one: the old save stays.
TEST_F(SaveLoad, ASaveLargerThanTheLoaderTakesIsNotWritten) {
  SaveWorld w(folder.path());
  w.playChapter();
  w.manager->Save();
  const std::string old = readText(w.file());
  // The names alone pass the limit of 1048576 bytes: 10000 times 100 letters is 1000000, the
  // digits add 38890 and the quotes 20000, which makes 1058890 before any other syntax.
  for (int i = 0; i < 10000; ++i) EventHandler::CallGamePassEvent(std::to_string(i) + std::string(100, 'x'));
  log.clear();
  w.manager->Save();
  EXPECT_EQ(errorLines(log), 1u) << log.text();
  EXPECT_TRUE(log.contains("larger than the 1048576 bytes a save may hold; the old save is kept")) << log.text();
  EXPECT_EQ(readText(w.file()), old);
  // A refused save must not leave a partial temporary file either.
  EXPECT_FALSE(fs::exists(w.file().string() + ".tmp"));
}

// Many keys round-trip in file order, and a repeated key keeps its first place and last value,
// as a JSON object would.
TEST_F(SaveLoad, ManyMiniGameKeysRoundTripInOrder) {
  {
    SaveWorld played(folder.path());
    played.newGame(1);
    // 7919 and 10000 share no factor, so each number from 0 to 9999 comes up exactly once, in a
    // scattered order: 0, 7919, 5838 and so on. A loader that sorted its keys would give a
    // different file when saving again.
    for (int i = 0; i < 10000; ++i) EventHandler::CallGamePassEvent("M" + std::to_string((i * 7919) % 10000));
    played.manager->Save();
  }
  const std::string written = readText(folder.path() / "SAVE" / "data.sav");
  SaveWorld resumed(folder.path());
  resumed.manager->Load();
  resumed.manager->Save();
  EXPECT_EQ(readText(resumed.file()), written);
  EXPECT_EQ(errorLines(log), 0u) << log.text();

  writeText(resumed.file(),
            goodWith("\"miniGameStateDict\": {}", R"("miniGameStateDict": {"A": true, "B": true, "A": false})"));
  // Loads over a game that still holds 10000 keys. A size of 2 therefore shows that the old
  // dictionary is replaced and that the repeated "A" is one entry.
  resumed.manager->Load();
  const OrderedDict<std::string, bool>& games = *resumed.game->GenerateSaveData().miniGameStateDict;
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games.begin()->first, "A");
  EXPECT_FALSE(games.begin()->second);
}

TEST_F(SaveLoad, TextThatIsNotUtf8FailsTheSaveAndKeepsTheOldFile) {
  SaveWorld w(folder.path());
  w.manager->Save();
  const std::string old = readText(w.file());
  // The byte 0xFF cannot occur in UTF-8. The event accepts the name all the same, so the problem
  // appears only when the document is written, and the file on disk must survive it.
  EventHandler::CallGamePassEvent("S1_\xFF");
  log.clear();
  w.manager->Save();
  EXPECT_EQ(errorLines(log), 1u) << log.text();
  EXPECT_FALSE(log.contains("Save success")) << log.text();
  EXPECT_EQ(readText(w.file()), old);
}

TEST_F(SaveLoad, SaveLeavesOnlyTheSaveFileInItsFolder) {
  SaveWorld w(folder.path());
  w.manager->Save();
  w.playChapter();
  // The first save creates the file and this one replaces it, so both ways of writing are covered
  // before the folder is listed.
  w.manager->Save();
  std::vector<std::string> names;
  // Lists every entry, so a leftover temporary or .bad file under any name would be found.
  for (const auto& entry : fs::directory_iterator(folder.path() / "SAVE")) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"data.sav"});
}

}  // namespace
