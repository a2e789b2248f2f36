/*
 * Reports to the engine's `UiSystem` that an event system was enabled or disabled, without passing
 * which one.
 */
#include "engine/ui/event_system.h"

#include "engine/reflect/registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void EventSystem::onEnable() { ui::UiSystem::of(engine()).addEventSystem(); }

void EventSystem::onDisable() { ui::UiSystem::of(engine()).removeEventSystem(); }

void registerEventSystem(Registry& registry) { registry.component<EventSystem>("EventSystem"); }

}  // namespace engine::ui
