/*
 * Carries the state of pick-ups and interactive objects across scene changes and saves in two
 * maps. Events drive it: an unload copies the loaded objects into the maps, and the next load
 * copies the maps back onto the new scene's objects. In between, inventory and item-use events
 * update single entries or refresh the interactive ones. A save lends out the live maps, a restore
 * replaces them, and a new game empties them.
 */
#include "game/flow/object_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "game/core/event_handler.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/inventory/item_details.h"

// Each subscription and dump field added here holds `this`, so each needs its counterpart in
// `onDisable`; one left behind would still call into this object after it is gone.
void ObjectManager::onEnable() {
  EventHandler::BeforeSceneUnloadEvent.subscribe<&ObjectManager::OnBeforeSceneUnloadEvent>(this);
  EventHandler::AfterSceneLoadedEvent.subscribe<&ObjectManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::UpdateUIEvent.subscribe<&ObjectManager::OnUpdateUIEvent>(this);
  EventHandler::StartNewGameEvent.subscribe<&ObjectManager::OnStartNewGameEvent>(this);
  EventHandler::UseItemEvent.subscribe<&ObjectManager::OnUseItemEvent>(this);
  engine().dumpFields().add("itemAvailableDict", engine::DumpFields::Provider::bind<&ObjectManager::dumpItems>(this));
  engine().dumpFields().add("interactiveStateDict",
                            engine::DumpFields::Provider::bind<&ObjectManager::dumpInteractives>(this));
}

void ObjectManager::onDisable() {
  EventHandler::BeforeSceneUnloadEvent.unsubscribe<&ObjectManager::OnBeforeSceneUnloadEvent>(this);
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&ObjectManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::UpdateUIEvent.unsubscribe<&ObjectManager::OnUpdateUIEvent>(this);
  EventHandler::StartNewGameEvent.unsubscribe<&ObjectManager::OnStartNewGameEvent>(this);
  EventHandler::UseItemEvent.unsubscribe<&ObjectManager::OnUseItemEvent>(this);
  engine().dumpFields().remove("itemAvailableDict");
  engine().dumpFields().remove("interactiveStateDict");
}

void ObjectManager::start() { SaveableRegister(); }

// Overwrites the entries of the objects found and leaves those of other scenes alone. The key is
// the object's name only, so two objects with the same name share one entry and the last one
// visited decides it.
void ObjectManager::recordInteractives() {
  for (Interactive* interactive : engine().findAll<Interactive>())
    interactiveStateDict[interactive->gameObject()->name()] = interactive->isDone;
}

void ObjectManager::OnBeforeSceneUnloadEvent() {
  // Picked-up items are inactive and not found, so their false entries stay.
  for (Item* item : engine().findAll<Item>())
    if (!itemAvailableDict.contains(item->itemName)) itemAvailableDict[item->itemName] = true;
  recordInteractives();
}

// `find` tells a missing entry from a stored false: an item with false is deactivated, while one
// never seen before stays as the scene has it and is entered as true.
void ObjectManager::OnAfterSceneLoadedEvent() {
  for (Item* item : engine().findAll<Item>()) {
    if (const bool* available = itemAvailableDict.find(item->itemName))
      item->gameObject()->setActive(*available);
    else
      itemAvailableDict[item->itemName] = true;
  }
  // On a first visit the object's own `isDone` becomes the entry; from then on the entry wins over
  // the value the scene file gives.
  for (Interactive* interactive : engine().findAll<Interactive>()) {
    if (const bool* done = interactiveStateDict.find(interactive->gameObject()->name()))
      interactive->isDone = *done;
    else
      interactiveStateDict[interactive->gameObject()->name()] = interactive->isDone;
  }
}

// A null `itemDetails` names no item and changes nothing. Otherwise the entry becomes false, added
// if missing, and the next load of the item's scene hides it.
void ObjectManager::OnUpdateUIEvent(const ItemDetails* itemDetails, int) {
  if (itemDetails) itemAvailableDict[itemDetails->itemName] = false;
}

// With both maps empty, the next load treats every object as a first visit.
void ObjectManager::OnStartNewGameEvent(int) {
  itemAvailableDict.clear();
  interactiveStateDict.clear();
}

void ObjectManager::OnUseItemEvent(ItemName) { recordInteractives(); }

GameSaveData ObjectManager::GenerateSaveData() {
  // Every save holds the loaded objects as they are now: one that took its item just before the
  // save, or one of the scene a transition saves before it is recorded, would otherwise be saved
  // in its earlier state.
  recordInteractives();
  GameSaveData data;
  data.itemAvailableDict = &itemAvailableDict;
  data.interactiveStateDict = &interactiveStateDict;
  return data;
}

// The maps are replaced whole, not merged, so entries from the game played before do not survive.
void ObjectManager::RestoreGameData(GameSaveData saveData) {
  // A record may carry null for a map; the registry keeps an empty one rather than none.
  itemAvailableDict = saveData.itemAvailableDict ? std::move(*saveData.itemAvailableDict) : OrderedDict<ItemName, bool>{};
  interactiveStateDict =
      saveData.interactiveStateDict ? std::move(*saveData.interactiveStateDict) : OrderedDict<std::string, bool>{};
}

nlohmann::ordered_json ObjectManager::dumpItems() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [item, available] : itemAvailableDict) out[std::string(enumName(item))] = available;
  return out;
}

nlohmann::ordered_json ObjectManager::dumpInteractives() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, done] : interactiveStateDict) out[name] = done;
  return out;
}

void registerObjectManager(engine::Registry& reg) { reg.component<ObjectManager>("ObjectManager"); }
