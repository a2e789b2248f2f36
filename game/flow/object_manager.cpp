#include "game/flow/object_manager.h"

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_query.h"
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

void ObjectManager::recordInteractives() {
  for (Interactive* interactive : engine::findAll<Interactive>(engine()))
    interactiveStateDict[interactive->gameObject()->name()] = interactive->isDone;
}

void ObjectManager::OnBeforeSceneUnloadEvent() {
  // Picked-up items are inactive and not found, so their false entries stay.
  for (Item* item : engine::findAll<Item>(engine()))
    if (!itemAvailableDict.contains(item->itemName)) itemAvailableDict[item->itemName] = true;
  recordInteractives();
}

namespace {

// Every component that is a T on an object below `object` (itself included) that is not active in
// the hierarchy, depth first.
template <typename T>
void collectHidden(engine::GameObject& object, bool hiddenAbove, std::vector<T*>& found) {
  const bool hidden = hiddenAbove || !object.activeSelf();
  if (hidden)
    for (const auto& c : object.components())
      if (!c->destroyed())
        if (T* t = c->template as<T>()) found.push_back(t);
  for (size_t i = 0; i < object.childCount(); ++i) collectHidden(*object.child(i), hidden, found);
}

template <typename T>
std::vector<T*> findHidden(const std::vector<engine::Scene*>& scenes) {
  std::vector<T*> found;
  for (engine::Scene* scene : scenes)
    for (const auto& root : scene->roots()) collectHidden(*root, false, found);
  return found;
}

}  // namespace

void ObjectManager::OnAfterSceneLoadedEvent() {
  for (Item* item : engine::findAll<Item>(engine())) {
    if (const bool* available = itemAvailableDict.find(item->itemName))
      item->gameObject()->setActive(*available);
    else
      itemAvailableDict[item->itemName] = true;
  }
  for (Interactive* interactive : engine::findAll<Interactive>(engine())) {
    if (const bool* done = interactiveStateDict.find(interactive->gameObject()->name()))
      interactive->isDone = *done;
    else
      interactiveStateDict[interactive->gameObject()->name()] = interactive->isDone;
  }
  // A scene's objects may already have run a frame when this event comes, and one of them may
  // have hidden the part that holds a pick-up or a lock (a find-all-three gate hides its reward
  // every frame until its three finds). What the registry knows is written into those hidden
  // objects too, so a pick-up taken before stays taken and a lock opened before stays done when
  // the part is shown again. Nothing new is recorded from them: they are seen once shown.
  for (Item* item : findHidden<Item>(engine().loadedScenes()))
    if (const bool* available = itemAvailableDict.find(item->itemName); available && !*available)
      item->gameObject()->setActive(false);
  for (Interactive* interactive : findHidden<Interactive>(engine().loadedScenes()))
    if (const bool* done = interactiveStateDict.find(interactive->gameObject()->name())) interactive->isDone = *done;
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

void ObjectManager::RestoreGameData(GameSaveData saveData) {
  // A record may carry null for a map; the registry keeps an empty one rather than none.
  itemAvailableDict =
      saveData.itemAvailableDict ? std::move(*saveData.itemAvailableDict) : OrderedDict<ItemName, bool>{};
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
