#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/core/enums.h"
#include "game/inventory/item_details.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Registry;
}  // namespace engine

/// Turns a press of the pointer on the scene into the action of the clickable object under it,
/// and carries the item selected in the inventory bar: while one is held, `hand` follows the
/// pointer and a tap on an interactive object offers the item instead of an empty-handed tap.
/// Entering the menu drops the item.
class CursorManager : public engine::Component {
 public:
  /// The tags a tap dispatches by, exactly and case-sensitively; an object of any other tag
  /// takes no tap.
  static constexpr std::string_view kTeleportTag = "Teleport", kItemTag = "Item", kInteractiveTag = "Interactive",
                                    kDeleteTag = "Delete";

  /// The held-item pointer on the user-interface layer: shown while an item is held, moved to
  /// the pointer every frame while shown.
  engine::Ref<engine::ui::RectTransform> hand;

 protected:
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  engine::Vec3 mouseWorldPos() const;
  engine::BoxCollider2D* ObjectAtMousePosition() const;
  bool InteractWithUI() const;
  void ClickAction(engine::GameObject& clickObject);
  void OnItemSelectedEvent(const ItemDetails* itemDetails, bool isSelected);
  void OnItemUsedEvent(ItemName obj);
  void OnAfterSceneLoadedEvent();
  // Empty-handed again: nothing offered, the hand hidden.
  void dropItem();
  void showHand(bool shown);
  nlohmann::ordered_json dumpHeldItem() const;

  ItemName currentItem = ItemName::None;
  bool canClick = false;
  bool holdItem = false;
  mutable bool reportedCamera = false;
  bool reportedHand = false;
};

/// Makes `CursorManager` placeable in scene files.
void registerCursorManager(engine::Registry& reg);
