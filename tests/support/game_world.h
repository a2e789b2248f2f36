#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_settings.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "support/bus_journal.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace engine {
class Engine;
}

namespace test {

/// A game over code-built scenes: the persistent scene "P" (filled by `persistent`), an empty
/// "Menu", and rooms added with `room`. `enter` moves between rooms the way a transition does,
/// so the managers see the same events in the same order as in the game. The bus is emptied
/// before and after; `journal` subscribes before any component, so it sees each raise first.
struct GameWorld {
  struct BusReset {
    BusReset() { EventHandler::Reset(); }
    ~BusReset() { EventHandler::Reset(); }
  } busReset;
  BusJournal journal;
  TempFolder folder;
  CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  std::unique_ptr<engine::Engine> engine;

  /// The persistent scene holds, before what `persistent` adds, the object "Sound" with an output
  /// and the sound manager, whose sounds go into the journal.
  explicit GameWorld(std::vector<std::string> rooms, CodeScenes::Builder persistent);
  ~GameWorld();

  /// Adds the builder of a room.
  void room(std::string name, CodeScenes::Builder builder) { scenes.add(std::move(name), std::move(builder)); }

  /// Launches and runs the first frame (start-up: the menu is loaded).
  void launch();
  void step();

  /// Leaves `from` (empty: nothing is left) for `to`: records, unloads, loads, makes `to` active
  /// and raises the after-load event.
  void enter(const std::string& from, const std::string& to);

  /// The object at "Scene/Path".
  engine::GameObject& object(std::string_view path) const;

  static engine::EngineSettings settings(const std::filesystem::path& dataFolder, std::vector<std::string> rooms) {
    rooms.insert(rooms.begin(), {"P", "Menu"});
    engine::EngineSettings s = settingsWithScenes(std::move(rooms));
    s.dataFolder = dataFolder;
    return s;
  }
};

}  // namespace test
