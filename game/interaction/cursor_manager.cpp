#include "game/interaction/cursor_manager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/delete.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/teleport.h"

namespace {

// Shared by `onEnable` and `onDisable`, so the field is removed under the same key it was added
// with.
constexpr std::string_view kHeldItemField = "cursorItem";

void playClick() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_Click, 1);
}

}  // namespace

void CursorManager::onEnable() {
  EventHandler::ItemSelectedEvent.subscribe<&CursorManager::OnItemSelectedEvent>(this);
  EventHandler::ItemUsedEvent.subscribe<&CursorManager::OnItemUsedEvent>(this);
  EventHandler::AfterSceneLoadedEvent.subscribe<&CursorManager::OnAfterSceneLoadedEvent>(this);
  engine().dumpFields().add(std::string(kHeldItemField),
                            engine::DumpFields::Provider::bind<&CursorManager::dumpHeldItem>(this));
}

void CursorManager::onDisable() {
  EventHandler::ItemSelectedEvent.unsubscribe<&CursorManager::OnItemSelectedEvent>(this);
  EventHandler::ItemUsedEvent.unsubscribe<&CursorManager::OnItemUsedEvent>(this);
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&CursorManager::OnAfterSceneLoadedEvent>(this);
  engine().dumpFields().remove(kHeldItemField);
}

// Without a main camera this returns the raw screen position as if it were a world position;
// `ObjectAtMousePosition` rules that case out before it calls here.
engine::Vec3 CursorManager::mouseWorldPos() const {
  const engine::Vec2 pointer = engine().input().pointer();
  const engine::Camera* camera = engine::Camera::main(engine());
  const engine::Vec2 world = camera ? camera->screenToWorld(pointer) : pointer;
  return {world.x, world.y, 0};
}

// Without a camera there is no scene under the pointer; the content is told once.
engine::BoxCollider2D* CursorManager::ObjectAtMousePosition() const {
  // `update` asks every frame, so the flag keeps the error to a single line. It is mutable because
  // this query is const, and it is not reset if a camera appears later.
  if (!engine::Camera::main(engine())) {
    if (!reportedCamera) engine::log::error("CursorManager: there is no main camera, so taps reach no scene object.");
    reportedCamera = true;
    return nullptr;
  }
  // The bars around the reference area hide the scene: nothing there is under the pointer.
  if (!engine().renderer().viewport().contains(engine().input().pointer())) return nullptr;
  const engine::Vec3 world = mouseWorldPos();
  return engine().physics().overlapPoint({world.x, world.y});
}

bool CursorManager::InteractWithUI() const { return engine().ui().isPointerOverUI(); }

void CursorManager::update() {
  canClick = ObjectAtMousePosition() != nullptr;
  if (hand && hand->gameObject()->activeInHierarchy()) hand->setScreenPosition(engine().input().pointer());
  if (InteractWithUI()) return;
  if (!canClick) return;
  if (!engine().input().pointerPressed()) return;
  // A press that a puzzle piece or key took is that piece's alone: the piece may have moved or
  // hidden itself (a solved board goes away), and the object it uncovered must not take the
  // same press as well.
  if (engine().scenePresses().holder()) return;
  if (engine::BoxCollider2D* collider = ObjectAtMousePosition()) ClickAction(*collider->gameObject());
}

void CursorManager::ClickAction(engine::GameObject& clickObject) {
  const std::string& tag = clickObject.tag();
  if (tag == kTeleportTag) {
    Teleport* teleport = clickObject.getComponent<Teleport>();
    playClick();
    if (teleport) teleport->TeleportToScene();
  } else if (tag == kItemTag) {
    if (Item* item = clickObject.getComponent<Item>()) item->ItemClicked();
  } else if (tag == kInteractiveTag) {
    Interactive* interactive = clickObject.getComponent<Interactive>();
    playClick();
    if (!interactive) return;
    if (holdItem)
      interactive->CheckItem(currentItem);
    else
      interactive->EmptyClicked();
  } else if (tag == kDeleteTag) {
    if (Delete* cover = clickObject.getComponent<Delete>()) cover->DeleteClicked();
  }
}

void CursorManager::OnItemSelectedEvent(const ItemDetails* itemDetails, bool isSelected) {
  // Deselecting leaves `currentItem` as it was, so it means something only while `holdItem` is
  // true: after selecting and deselecting a key, the next tap goes to `EmptyClicked`.
  holdItem = isSelected;
  // A selection without a catalogue record carries no item; the held one stays as it was.
  if (isSelected && itemDetails) currentItem = itemDetails->itemName;
  showHand(holdItem);
}

// The used item is not compared with the held one: any use empties the hand.
void CursorManager::OnItemUsedEvent(ItemName) { dropItem(); }

// The menu is no place to carry an item: the hand would hang over its buttons.
void CursorManager::OnAfterSceneLoadedEvent() {
  const engine::Scene* active = engine().activeScene();
  if (holdItem && active && active->name() == TransitionManager::kMenuScene) dropItem();
}

void CursorManager::dropItem() {
  currentItem = ItemName::None;
  holdItem = false;
  showHand(false);
}

void CursorManager::showHand(bool shown) {
  if (hand)
    hand->gameObject()->setActive(shown);
  else
    reportMissing(reportedHand, *this, "CursorManager", "hand");
}

// Goes by `holdItem`, not by `currentItem`, which can still name a deselected item; empty-handed
// is written as null.
nlohmann::ordered_json CursorManager::dumpHeldItem() const {
  return holdItem ? nlohmann::ordered_json(std::string(enumName(currentItem))) : nlohmann::ordered_json(nullptr);
}

void registerCursorManager(engine::Registry& reg) {
  reg.component<CursorManager>("CursorManager")
      .field<&CursorManager::hand>("hand",
                                   "The held-item pointer: shown while an item is held, following the pointer.");
}
