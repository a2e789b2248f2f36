#pragma once

#include <string>
#include <string_view>

#include "game/flow/game_save_data.h"

/// A save participant: a component whose state goes into the save file under its class name.
/// The class name is the document key, so at most one participant per class is registered.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  /// Registers this participant with the save manager; each participant calls it once, in its
  /// start step.
  void SaveableRegister();
  /// Builds this participant's record, pointing its containers at the live ones.
  virtual GameSaveData GenerateSaveData() = 0;
  /// Takes this participant's state from `saveData`, whose containers live only for the call.
  virtual void RestoreGameData(GameSaveData saveData) = 0;

  /// The class name the record is stored under ("GameManager").
  const std::string& saveableName() const { return name_; }

 protected:
  explicit ISaveable(std::string_view className) : name_(className) {}

 private:
  std::string name_;
};
