#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/interpreter.h"
#include "app/script.h"
#include "engine/scene/game_config.h"

namespace engine {
class Engine;
class Registry;
class Resources;
class Scene;
class SceneSource;
}  // namespace engine

namespace runner {

/// Runs the application as its command line asks and returns the exit status: 0 when the script
/// ran to its end or the game quit, 1 when an expect failed or the script could not run, 2 for
/// bad arguments or content that fails to load. Dump lines go to standard output, and so do the
/// log lines of a scripted run; bad arguments and the log of a run without a script go to
/// standard error.
int runCommandLine(int argc, const char* const* argv);

/// The same, with the dump lines sent to `output` and the log kept in `log` (which prints or
/// not as it was made), so that tests can run the whole application in-process.
int run(const Options& options, Output output, engine::log::Capture& log);

/// The content a session runs on: the game's settings, where its scenes come from, its
/// resources and the registry of component types.
struct Content {
  const engine::GameConfig& game;
  engine::SceneSource& scenes;
  engine::Resources* resources;
  const engine::Registry& registry;
};

/// Reads and builds every scene of the game into scenes of `engine` that never go live, so that
/// bad content is found before a play starts: the persistent (first) scene whole, ready to be
/// launched, the others with their pictures and sounds only looked for. Null, after the error
/// lines naming the file, the place and each problem, when a scene fails.
std::unique_ptr<engine::Scene> checkScenes(engine::Engine& engine, const Content& content);

/// The part of `run` after the content is found: checks that every scene of the game builds,
/// starts the engine headless or in a window, and runs the script. Without a script a headless
/// run is a single frame and a window run plays in real time until the player closes it; without
/// a display a window run ends with status 2. Returns the exit status.
int runSession(const Options& options, const Content& content, const Script& script, Output output,
               engine::log::Capture& log);

}  // namespace runner
