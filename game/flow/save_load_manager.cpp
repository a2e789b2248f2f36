/*
 * Keeps a list of save participants and moves their state to and from one file on disk. Saving
 * asks each live participant for a record, turns the records into text through SaveDocument and
 * puts that text in place of the old file. Loading runs the other way, but restores nobody until
 * the whole file has passed its checks; a refused file is renamed out of the way. The file's path
 * comes from jsonFolder, which awake sets, so saving, loading and starting a new game must come
 * after it.
 */
#include "game/flow/save_load_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/assets/file_bytes.h"
#include "engine/engine.h"
#include "engine/platform/durable_file.h"
#include "engine/base/log.h"
#include "game/core/event_handler.h"
#include "game/flow/save_document.h"

namespace fs = std::filesystem;

namespace {

std::string systemError() { return std::strerror(errno); }

// Reads with the same size limit that Save applies before writing. On failure the reason is
// reworded so that it reads on inside the message moveAside logs.
bool readFile(const fs::path& file, std::string& text, std::string& problem) {
  if (engine::readFileBytes(file, SaveLoadManager::kMaxFileBytes, text, problem)) return true;
  problem = "it cannot be read: " + problem;
  return false;
}

// A text from the file, fit for one log line: control characters shown as '?', long texts cut.
std::string printable(std::string_view text) {
  constexpr size_t kMax = 80;
  // The cut backs up while it would land on a UTF-8 continuation byte. With a two-byte character
  // at bytes 79 and 80, it goes from 80 to 79 and the character is left out whole.
  size_t cut = std::min(text.size(), kMax);
  while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  std::string out = "\"";
  // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
  // every non-ASCII letter would turn into '?'.
  for (char c : text.substr(0, cut)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (cut < text.size()) out += "...";
  return out + "\"";
}

}  // namespace

void SaveLoadManager::awake() {
  Singleton::awake();
  // Joined as a path so a data folder given with or without a trailing slash ends the same way.
  jsonFolder = (engine().dataFolder() / "SAVE" / "").string();
}

void SaveLoadManager::onEnable() {
  EventHandler::StartNewGameEvent.subscribe<&SaveLoadManager::OnStartNewGameEvent>(this);
}

void SaveLoadManager::onDisable() {
  EventHandler::StartNewGameEvent.unsubscribe<&SaveLoadManager::OnStartNewGameEvent>(this);
}

fs::path SaveLoadManager::savePath() const { return fs::path(jsonFolder) / "data.sav"; }

void SaveLoadManager::dropDestroyed() {
  std::erase_if(saveableList, [](const Registered& r) { return !r.component; });
}

// The name is the record's key in the file, so two participants sharing one would overwrite each
// other; the first keeps it. Destroyed entries go first, which lets a new object take over the
// name of one that is gone.
void SaveLoadManager::Register(ISaveable* saveable) {
  auto* component = dynamic_cast<engine::Component*>(saveable);
  assert(component && "save participants are components");
  dropDestroyed();
  for (const Registered& r : saveableList) {
    if (r.saveable->saveableName() == saveable->saveableName()) {
      engine::log::error("SaveLoadManager: a participant named " + saveable->saveableName() +
                         " is already registered; this one is not saved");
      return;
    }
  }
  saveableList.push_back({saveable, component});
}

void SaveLoadManager::Save() {
  dropDestroyed();
  saveDataDict.clear();
  // Walks a copy: a participant's operation may register or destroy participants.
  const std::vector<Registered> participants = saveableList;
  // The component is tested again for each entry because an earlier participant's GenerateSaveData
  // may have destroyed this one.
  for (const Registered& r : participants)
    if (r.component) saveDataDict[r.saveable->saveableName()] = r.saveable->GenerateSaveData();

  std::string text;
  std::string problem;
  // Records can point at the participants' live containers, as ObjectManager's does, so they are
  // turned into text before anything else can change them.
  if (!SaveDocument::write(saveDataDict, text, problem)) {
    engine::log::error("Save failed: " + problem);
    return;
  }
  // A save the loader would refuse is never written: the old one is kept instead.
  if (text.size() > kMaxFileBytes) {
    engine::log::error("Save failed: the save would be " + std::to_string(text.size()) + " bytes, larger than the " +
                       std::to_string(kMaxFileBytes) + " bytes a save may hold; the old save is kept");
    return;
  }
  const fs::path file = savePath();
  std::error_code ec;
  if (!fs::exists(file, ec) && !engine::createFolders(*files, jsonFolder, problem)) {
    engine::log::error("Save failed: " + problem);
    return;
  }
  if (!engine::replaceFile(*files, file, text, problem)) {
    engine::log::error("Save failed: " + problem);
    return;
  }
  engine::log::info("Save success");
}

void SaveLoadManager::Load() {
  const fs::path file = savePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) return;

  dropDestroyed();
  const std::vector<Registered> participants = saveableList;
  std::vector<std::string> names;
  // SaveDocument::read demands a record for each of these names, so a file that lacks one
  // participant's record is refused as a whole.
  for (const Registered& r : participants) names.push_back(r.saveable->saveableName());

  // Every check runs before the first restore, so a bad file restores no participant at all.
  std::string text;
  std::string problem;
  OrderedDict<std::string, SaveDocument::Record> records;
  if (!readFile(file, text, problem) || !SaveDocument::read(text, names, records, problem)) {
    moveAside(problem);
    return;
  }
  for (const auto& [name, record] : records) {
    // A scene name from the file is only ever looked up in the game's scene list.
    if (record.currentScene && !engine().hasScene(*record.currentScene)) {
      moveAside(name + ".currentScene " + printable(*record.currentScene) + " is not a scene of the game");
      return;
    }
  }

  // The lookup cannot give null, since read stored a record under every name. Each view points
  // into records, and a participant may move the containers out, so a record serves one restore
  // only.
  for (const Registered& r : participants)
    if (r.component) r.saveable->RestoreGameData(records.find(r.saveable->saveableName())->view());
}

void SaveLoadManager::OnStartNewGameEvent(int) {
  const fs::path file = savePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  std::string problem;
  if (files->unlink(file.c_str()) != 0)
    engine::log::error("SaveLoadManager: cannot delete " + file.string() + ": " + systemError());
  else if (!engine::syncFolder(*files, file.parent_path(), problem))
    engine::log::error("SaveLoadManager: " + problem);
}

// Once data.sav has become data.sav.bad, the next Load finds no file and returns quietly. If the
// rename fails, the file stays and the log line says why.
void SaveLoadManager::moveAside(const std::string& problem) {
  const fs::path file = savePath();
  const fs::path bad = file.string() + ".bad";
  std::error_code ec;
  fs::rename(file, bad, ec);
  engine::log::error(
      "Save file " + file.string() + " is not used: " + problem +
      (ec ? "; it could not be moved aside: " + ec.message() : "; moved aside as " + bad.filename().string()));
}

void registerSaveLoadManager(engine::Registry& reg) { reg.component<SaveLoadManager>("SaveLoadManager"); }
