/*
 * Gives the registry each enumeration with its enumNames array, where position equals value: Heart
 * has value 1 and index 1.
 */
#include "game/core/core_types.h"

#include "engine/reflect/registry.h"
#include "game/core/enums.h"

void registerCoreTypes(engine::Registry& reg) {
  reg.enumeration<ItemName>("ItemName", enumNames<ItemName>());
  reg.enumeration<GameState>("GameState", enumNames<GameState>());
  reg.enumeration<GameName>("GameName", enumNames<GameName>());
  reg.enumeration<BookName>("BookName", enumNames<BookName>());
}
