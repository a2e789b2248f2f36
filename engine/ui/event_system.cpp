/*
 * Reports to the layer on enable and again on disable, so the two calls have to stay paired.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void EventSystem::onEnable() { engine().ui().addEventSystem(); }

void EventSystem::onDisable() { engine().ui().removeEventSystem(); }

void registerEventSystem(Registry& registry) { registry.component<EventSystem>("EventSystem"); }

}  // namespace engine::ui
