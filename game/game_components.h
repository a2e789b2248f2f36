#pragma once

#include <string>

namespace engine {
class Engine;
class Registry;
class Resources;
}  // namespace engine

/// Registers every type of the game for scene files and data assets: the one list of the game's
/// registration functions, called once by the application after the engine's own.
void registerGameComponents(engine::Registry& reg);

/// Lets `resources` load the game's own kinds of resources (the localization table's CSV).
void addGameResourceLoaders(engine::Resources& resources);

/// Loads the content the game reads outside its scene files (the localization table), so that
/// bad content stops the game at its start: false with one line naming file, line and problem.
bool checkGameContent(engine::Resources& resources, std::string& error);

/// Gives a launched game what players expect of any game and no scene places: the back key
/// (`BackKey`), the hints of what can be clicked (`ClickableHints`) and the save when the app
/// goes to the background (`SaveOnBackground`), on one object of the holding scene.
void addPlayerAids(engine::Engine& engine);
