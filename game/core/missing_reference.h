#pragma once

#include <string_view>

namespace engine {
class Component;
}

/// Writes the one error line for a reference that scene content left unset, naming the class,
/// the field and the object ("InventoryManager.slotUI is not assigned on P/Inventory."), the
/// first time only: `reported` remembers that it was written, so the next call stays silent.
void reportMissing(bool& reported, const engine::Component& who, std::string_view className, std::string_view field);

/// The same line, for a check that runs only once anyway (at wake-up).
void reportMissing(const engine::Component& who, std::string_view className, std::string_view field);
