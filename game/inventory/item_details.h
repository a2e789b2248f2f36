#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "game/core/enums.h"

namespace engine {
class Registry;
}

/// The catalogue record of one item: which item and the picture the bar shows for it. Only the
/// catalogue's content creates records; receivers of the bus events read them and never change
/// them.
struct ItemDetails {
  /// The item this record describes.
  ItemName itemName = ItemName::None;
  /// The picture the bar's slot shows for the item.
  std::shared_ptr<const engine::Sprite> itemSprite;
};

/// Makes `ItemDetails` readable as a list element of data assets.
void registerItemDetails(engine::Registry& reg);
