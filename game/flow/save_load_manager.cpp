#include "game/flow/save_load_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "game/core/event_handler.h"
#include "game/flow/save_document.h"

namespace fs = std::filesystem;

namespace {

std::string systemError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes a temporary file beside `file`, syncs it and renames it over `file`, then syncs the
// folder: at any moment the folder holds the old file or the new one, never a partial one. The
// temporary file has a fixed name, so one left behind by a crash is reused, never piled up.
bool replaceFile(const fs::path& file, std::string_view text, std::string& problem) {
  const fs::path temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    problem = "cannot create " + temp.string() + ": " + systemError();
    return false;
  }
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) problem = "cannot write " + temp.string() + ": " + systemError();
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = "cannot write " + temp.string() + ": " + systemError();
  }
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    problem = "cannot replace " + file.string() + ": " + systemError();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Makes the rename itself durable; the new file is complete whether or not this succeeds.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool readFile(const fs::path& file, std::string& text, std::string& problem) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    problem = "it cannot be read: " + ec.message();
    return false;
  }
  if (size > SaveLoadManager::kMaxFileBytes) {
    problem = "it is larger than 1 MB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    problem = "it cannot be read";
    return false;
  }
  // The file may have grown between the size check and the read.
  if (text.size() > SaveLoadManager::kMaxFileBytes) {
    problem = "it is larger than 1 MB";
    return false;
  }
  return true;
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
  const fs::path file = savePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    fs::create_directories(jsonFolder, ec);
    if (ec) {
      engine::log::error("Save failed: cannot create the folder " + jsonFolder + ": " + ec.message());
      return;
    }
  }
  if (!replaceFile(file, text, problem)) {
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
  if (fs::exists(file, ec) && !fs::remove(file, ec))
    engine::log::error("SaveLoadManager: cannot delete " + file.string() + ": " + ec.message());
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
