#pragma once

#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/text_label.h"
#include "game/core/enums.h"

namespace engine {
class Registry;
}

/// The tooltip over the inventory bar's slot. It writes the name of the item's text key into its
/// label; the label's localizing component turns the key into the text of the current language.
class ItemTooltip : public engine::Component {
 public:
  /// The label the key name goes into.
  engine::Ref<engine::ui::TextLabel> itemNameText;

  /// Writes the key name of `itemName`'s text into the label (empty for an item without one).
  void UdpateItemName(ItemName itemName);

  /// The text key that names an item in the tooltip, or empty text.
  static std::string_view keyName(ItemName itemName);

 private:
  bool reportedLabel = false;
};

/// Makes `ItemTooltip` placeable in scene files.
void registerItemTooltip(engine::Registry& reg);
