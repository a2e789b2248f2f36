#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/component.h"
#include "game/core/enums.h"
#include "game/flow/isaveable.h"
#include "game/flow/ordered_dict.h"

namespace engine {
class Registry;
}
struct ItemDetails;

/// The object state registry: which pick-ups are still lying in their scenes (keyed by item) and
/// which interactive objects are done (keyed by object name). It records them before a scene is
/// unloaded and writes them back right after the next load, before the scene's own objects react
/// to it (it subscribes at start-up, they only when their scene loads). A save participant.
class ObjectManager : public engine::Component, public ISaveable {
 public:
  ObjectManager() : ISaveable("ObjectManager") {}

  /// A record whose two maps are the live ones, after taking in the current state of every
  /// active interactive object; every other field at its default.
  GameSaveData GenerateSaveData() override;
  /// Takes both maps; they are applied at the next scene load.
  void RestoreGameData(GameSaveData saveData) override;

 protected:
  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  void OnBeforeSceneUnloadEvent();
  void OnAfterSceneLoadedEvent();
  void OnUpdateUIEvent(const ItemDetails* itemDetails, int arg2);
  void OnStartNewGameEvent(int obj);
  void OnUseItemEvent(ItemName obj);
  // Every active interactive object's isDone into the map.
  void recordInteractives();
  nlohmann::ordered_json dumpItems();
  nlohmann::ordered_json dumpInteractives();

  OrderedDict<ItemName, bool> itemAvailableDict;
  OrderedDict<std::string, bool> interactiveStateDict;
};

/// Makes `ObjectManager` placeable in scene files.
void registerObjectManager(engine::Registry& reg);
