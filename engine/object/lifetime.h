#pragma once

namespace engine {

class Component;
class GameObject;

// The engine's calls on an object's lifetime, made through the engine that the object lives in,
// for code that does not include the engine. Nothing happens for null or an object already
// destroyed.

/// `Engine::destroy`: marks the object and everything below it destroyed at once, and tears them
/// down at the end of the frame step.
void destroy(GameObject* object);
/// `Engine::destroy` for one component.
void destroy(Component* component);
/// `Engine::dontDestroyOnLoad`: moves the object's root to the holding scene, so that it survives
/// scene unloads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace engine
