#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "game/core/singleton.h"
#include "game/flow/game_save_data.h"
#include "game/flow/isaveable.h"
#include "game/flow/ordered_dict.h"
#include "engine/platform/durable_file.h"

/// Keeps the one save slot, DATA/SAVE/data.sav under the persistent data folder: a save asks every
/// registered participant for its record and writes them all as one document; a load hands every
/// participant its record back.
class SaveLoadManager : public Singleton<SaveLoadManager> {
 public:
  /// Largest save file a load accepts; the real document is a few kilobytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  /// Adds a participant. A second participant under a class name already registered is refused
  /// with an error line, since the class name is the record's key.
  void Register(ISaveable* saveable);
  /// Writes every participant's record, replacing the file atomically (the old file or the new
  /// one, never a partial one). A failed write, or a document larger than kMaxFileBytes, logs
  /// one error line and keeps the old file.
  void Save();
  /// Hands every participant its record from the file. A missing file restores nothing; an
  /// unusable one (unreadable, too large, not a valid document, lacking a participant's record,
  /// naming an unknown scene) is moved aside as data.sav.bad with one error line, and then too
  /// nothing is restored.
  void Load();
  /// Makes the save path's system calls through `layer` (a test's, to fail or stop one of
  /// them); null goes back to the system's own calls. The layer must outlive its use.
  void setFileLayer(engine::FileCalls* layer) { files = layer ? layer : &engine::FileCalls::system(); }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // The weak reference keeps a destroyed participant from being called.
  struct Registered {
    ISaveable* saveable;
    engine::Ref<engine::Component> component;
  };

  void OnStartNewGameEvent(int obj);
  std::filesystem::path savePath() const;
  void dropDestroyed();
  void moveAside(const std::string& problem);

  std::string jsonFolder;
  engine::FileCalls* files = &engine::FileCalls::system();
  std::vector<Registered> saveableList;
  // Borrows the participants' live containers; read only inside `Save`.
  OrderedDict<std::string, GameSaveData> saveDataDict;
};

/// Makes `SaveLoadManager` placeable in scene files.
void registerSaveLoadManager(engine::Registry& reg);
