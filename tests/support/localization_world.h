#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/text/rich_text_label.h"
#include "engine/ui/text_label.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/game_components.h"
#include "game/localization/localization_sys.h"
#include "support/bus_journal.h"
#include "support/code_scenes.h"

namespace engine {
class Engine;
}

namespace test {

/// One code-built scene "P" over the dialog fixture's resources (its table, sounds and
/// pictures), with the localization service connected to them in `language`. The sound manager
/// on "Sound" plays into the journal, which also records game-state raises as
/// "GameStateChangeEvent(STATE)". Frames last 1/60 s. The service and the bus are reset before
/// and after.
struct LocalizationWorld {
  struct Reset {
    Reset() {
      EventHandler::Reset();
      Lexora::LocalizationSys::Reset();
    }
    ~Reset() {
      EventHandler::Reset();
      Lexora::LocalizationSys::Reset();
    }
  } reset;
  BusJournal journal;
  engine::Registry registry;
  engine::Resources resources{std::string(TEST_FIXTURES) + "/dialog", &registry};
  CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;

  LocalizationWorld(const std::string& language, CodeScenes::Builder build);
  ~LocalizationWorld();

  void OnGameStateChangeEvent(GameState state) {
    journal.add("GameStateChangeEvent(" + std::string(enumName(state)) + ")");
  }

  void step(int frames = 1);
  /// Space goes down in the next frame step.
  void space();
  /// The primary button goes down in the next frame step (and up in the one after).
  void press();
  void release();

  engine::GameObject& object(std::string_view path) const;
  /// The text of the label on the object at `path`.
  std::string text(std::string_view path) const { return object(path).getComponent<engine::RichTextLabel>()->text(); }
  /// A label object under `parent` with `text`.
  static engine::ui::TextLabel* label(engine::Scene& s, std::string name, std::string text,
                                      engine::GameObject* parent = nullptr) {
    engine::GameObject* o = s.createObject(std::move(name), parent);
    auto* label = o->addComponent<engine::ui::TextLabel>();
    label->setText(std::move(text));
    return label;
  }
};

}  // namespace test
