#include "game/flow/save_load_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/assets/file_bytes.h"
#include "engine/base/log.h"
#include "game/core/event_handler.h"
#include "game/flow/save_document.h"
#include "game/flow/save_file_layer.h"

namespace fs = std::filesystem;

namespace {

std::string systemError() { return std::strerror(errno); }

bool writeAll(SaveFileLayer& files, int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = files.write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the entries of `folder` (a file created, renamed or removed in it) durable.
bool syncFolder(SaveFileLayer& files, const fs::path& folder, std::string& problem) {
  const int fd = files.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    problem = "cannot open the folder " + folder.string() + ": " + systemError();
    return false;
  }
  bool ok = files.fsync(fd) == 0;
  if (!ok) problem = "cannot sync the folder " + folder.string() + ": " + systemError();
  if (files.close(fd) != 0 && ok) {
    ok = false;
    problem = "cannot sync the folder " + folder.string() + ": " + systemError();
  }
  return ok;
}

// A temporary file left by a crash is reused; one that is a folder or a link, which the game
// never makes, is removed (a link itself, never what it points to) so that it cannot block
// every later save.
bool clearStaleTemp(const fs::path& temp, std::string& problem) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(temp, ec);
  if (ec || status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) return true;
  fs::remove_all(temp, ec);
  if (!ec) return true;
  problem = "cannot remove the stale " + temp.string() + ": " + ec.message();
  return false;
}

// Writes a temporary file beside `file`, syncs it and renames it over `file`, then syncs the
// folder: at any moment the folder holds the old file or the new one, never a partial one. The
// temporary file has a fixed name, so one left behind by a crash is reused, never piled up.
bool replaceFile(SaveFileLayer& files, const fs::path& file, std::string_view text, std::string& problem) {
  const fs::path temp = file.string() + ".tmp";
  if (!clearStaleTemp(temp, problem)) return false;
  const int fd = files.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    problem = "cannot create " + temp.string() + ": " + systemError();
    return false;
  }
  bool ok = writeAll(files, fd, text) && files.fsync(fd) == 0;
  if (!ok) problem = "cannot write " + temp.string() + ": " + systemError();
  if (files.close(fd) != 0 && ok) {
    ok = false;
    problem = "cannot write " + temp.string() + ": " + systemError();
  }
  if (ok && files.rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    problem = "cannot replace " + file.string() + ": " + systemError();
  }
  if (!ok) {
    files.unlink(temp.c_str());
    return false;
  }
  // The new file is in place; syncing the folder makes the rename itself durable.
  return syncFolder(files, file.parent_path(), problem);
}

// Creates `folder` and the folders above it that are missing, syncing the folder each new one
// is made in, so that a save written into them is not lost with their entries.
bool createFolders(SaveFileLayer& files, const fs::path& folder, std::string& problem) {
  std::vector<fs::path> missing;
  std::error_code ec;
  fs::path start = folder;
  if (!start.has_filename()) start = start.parent_path();  // "DATA/SAVE/" is the folder "DATA/SAVE"
  for (fs::path f = start; !f.empty() && !fs::exists(f, ec); f = f.parent_path()) {
    missing.push_back(f);
    if (f == f.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    problem = "cannot create the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (!syncFolder(files, it->parent_path(), problem)) return false;
  return true;
}

bool readFile(const fs::path& file, std::string& text, std::string& problem) {
  if (engine::readFileBytes(file, SaveLoadManager::kMaxFileBytes, text, problem)) return true;
  problem = "it cannot be read: " + problem;
  return false;
}

// A text from the file, fit for one log line: control characters shown as '?', long texts cut.
std::string printable(std::string_view text) {
  constexpr size_t kMax = 80;
  size_t cut = std::min(text.size(), kMax);
  while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  std::string out = "\"";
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

void SaveLoadManager::onEnable() { EventHandler::StartNewGameEvent.subscribe<&SaveLoadManager::OnStartNewGameEvent>(this); }

void SaveLoadManager::onDisable() {
  EventHandler::StartNewGameEvent.unsubscribe<&SaveLoadManager::OnStartNewGameEvent>(this);
}

fs::path SaveLoadManager::savePath() const { return fs::path(jsonFolder) / "data.sav"; }

void SaveLoadManager::dropDestroyed() {
  std::erase_if(saveableList, [](const Registered& r) { return !r.component; });
}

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
  for (const Registered& r : participants)
    if (r.component) saveDataDict[r.saveable->saveableName()] = r.saveable->GenerateSaveData();

  std::string text;
  std::string problem;
  if (!SaveDocument::write(saveDataDict, text, problem)) {
    engine::log::error("Save failed: " + problem);
    return;
  }
  // A save the loader would refuse is never written: the old one is kept instead.
  if (text.size() > kMaxFileBytes) {
    engine::log::error("Save failed: the save would be " + std::to_string(text.size()) +
                       " bytes, larger than the " + std::to_string(kMaxFileBytes) +
                       " bytes a save may hold; the old save is kept");
    return;
  }
  const fs::path file = savePath();
  std::error_code ec;
  if (!fs::exists(file, ec) && !createFolders(*files, jsonFolder, problem)) {
    engine::log::error("Save failed: " + problem);
    return;
  }
  if (!replaceFile(*files, file, text, problem)) {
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
  else if (!syncFolder(*files, file.parent_path(), problem))
    engine::log::error("SaveLoadManager: " + problem);
}

void SaveLoadManager::moveAside(const std::string& problem) {
  const fs::path file = savePath();
  const fs::path bad = file.string() + ".bad";
  std::error_code ec;
  fs::rename(file, bad, ec);
  engine::log::error("Save file " + file.string() + " is not used: " + problem +
                     (ec ? "; it could not be moved aside: " + ec.message() : "; moved aside as " + bad.filename().string()));
}

void registerSaveLoadManager(engine::Registry& reg) { reg.component<SaveLoadManager>("SaveLoadManager"); }
