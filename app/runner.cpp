#include "app/runner.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/check/content_check.h"
#include "app/crash_report.h"
#include "app/input_recorder.h"
#include "app/install_layout.h"
#include "app/quiet_standard_error.h"
#include "app/script.h"
#include "app/window_module.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/window_backend.h"
#include "engine/assets/resources.h"
#include "engine/assets/worker_pool.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/reference.h"
#include "engine/reflect/schema.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_config_loader.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_source.h"
#include "engine/text/font.h"
#include "engine/ui/ui_system.h"
#include "game/core/event_handler.h"
#include "game/game_components.h"
#include "game/game_content.h"
#include "game/localization/localization_sys.h"

namespace runner {
namespace {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The dump's "sounding" field: the clips the recording device hears now, in start order (empty
// when sound goes to a real device).
struct SoundingClips {
  const engine::Engine* engine;
  nlohmann::ordered_json list() const {
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    if (const auto* device = dynamic_cast<const engine::RecordingAudioDevice*>(&engine->audio()))
      for (const engine::RecordingAudioDevice::Played* voice : device->sounding()) clips.push_back(voice->clip);
    return clips;
  }
};

// Connects the static localization service for the life of one session.
struct LocalizationSession {
  LocalizationSession(engine::Resources* resources, const std::string& language) {
    Lexora::LocalizationSys::Connect(resources, language);
  }
  ~LocalizationSession() { Lexora::LocalizationSys::Reset(); }
  LocalizationSession(const LocalizationSession&) = delete;
  LocalizationSession& operator=(const LocalizationSession&) = delete;

  // The dump's "curLanguageType": the current language, null while no text was looked up yet.
  static nlohmann::ordered_json language() {
    const std::optional<Lexora::LanguageType> current = Lexora::LocalizationSys::CurrentLanguage();
    if (!current) return nullptr;
    return Lexora::LanguageTypeName(*current);
  }
};

bool readScript(const std::string& source, std::string& text) {
  // C's streams: the script may be a pipe (standard input, a shell's process substitution),
  // which is read to its end, and they cost a start less than the C++ ones.
  FILE* in = source == "-" ? stdin : std::fopen(source.c_str(), "rb");
  if (!in) return false;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
  const bool ok = !std::ferror(in);
  if (in != stdin) std::fclose(in);
  return ok;
}

// A scene file, read and parsed, or why not.
struct SceneRead {
  std::unique_ptr<engine::SceneSource::Document> document;
  std::string error;
};

// A scene file's read that whoever comes first does: a worker, or the thread that needs it, so
// that this one never waits for a worker that has not begun (on a busy machine that can take
// longer than the read).
class SharedRead {
 public:
  SharedRead(const engine::SceneSource& scenes, const std::string& name) : scenes_(scenes), name_(name) {}

  // Reads the file, unless another thread has begun to.
  void run() {
    if (taken_.test_and_set()) return;
    read_.document = scenes_.read(name_, read_.error);
    done_.set_value();
  }
  // The read: done here when no one has begun it, else waited for.
  SceneRead take() {
    run();
    finished_.wait();
    return std::move(read_);
  }

 private:
  const engine::SceneSource& scenes_;
  const std::string& name_;
  std::atomic_flag taken_;
  SceneRead read_;
  std::promise<void> done_;
  std::future<void> finished_ = done_.get_future();
};

}  // namespace

std::unique_ptr<engine::Scene> checkScenes(engine::Engine& engine, const Content& content) {
  // The files are read and parsed in parallel, the first on this thread and the others on a few
  // workers (reading is safe off the main thread), or here when a worker has not begun one by
  // the time it is needed. Only the first scene's pictures and sounds are decoded, as it is the
  // one kept, on the same workers while the others are built; the others' are only looked for,
  // and decode when they load. The first error reported follows the game's order of scenes.
  // game.json's reader refuses an empty list of scenes.
  const std::vector<std::string>& names = content.game.scenes;
  assert(!names.empty());
  std::vector<std::shared_ptr<SharedRead>> reads;
  engine::WorkerPool workers;
  for (size_t i = 1; i < names.size(); ++i) {
    reads.push_back(std::make_shared<SharedRead>(content.scenes, names[i]));
    workers.submit([read = reads.back()] { read->run(); });
  }
  SceneRead first;
  first.document = content.scenes.read(names[0], first.error);
  if (!first.document) {
    engine::log::errorLines(first.error);
    return nullptr;
  }
  auto persistent = std::make_unique<engine::Scene>(engine, names[0]);
  const std::unique_ptr<engine::SceneSource::Build> building =
      content.scenes.startBuild(*first.document, *persistent, engine::SceneSource::Media::Decode, &workers);
  building->resume(std::chrono::steady_clock::time_point::max());
  // Ends the first scene's build; false after its error lines.
  auto finishFirst = [&building] {
    std::string error;
    if (building->finish(error)) return true;
    engine::log::errorLines(error);
    return false;
  };
  for (size_t i = 1; i < names.size(); ++i) {
    SceneRead read = reads[i - 1]->take();
    engine::Scene checked(engine, names[i]);
    if (!read.document ||
        !content.scenes.build(*read.document, checked, read.error, engine::SceneSource::Media::Find)) {
      if (finishFirst()) engine::log::errorLines(read.error);
      return nullptr;
    }
  }
  if (!finishFirst()) return nullptr;
  return persistent;
}

int runCommandLine(int argc, const char* const* argv) {
  engine::log::Capture log(true);
  Options options;
  std::string error;
  if (!parseCommandLine(argc, argv, options, error)) {
    engine::log::printTo(diagnostics());
    engine::log::error(error);
    return 2;
  }
  if (options.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (options.version) {
    printLine("adventure " ADVENTURE_VERSION);
    return 0;
  }
  // A scripted run prints its log among its dump lines; a player's run keeps it on standard error.
  if (!options.script) engine::log::printTo(diagnostics());
  if (options.contentDir.empty()) options.contentDir = defaultContentDir(builtInContentDir());
  const CrashReport crashReport(ADVENTURE_VERSION, options.contentDir);
  if (options.check) return static_cast<int>(check::checkContent(options.contentDir, Output::bind<&printLine>()));
  if (options.reference || options.schema) {
    engine::Registry registry;
    engine::registerEngineComponents(registry);
    registerGameComponents(registry);
    const std::string text = options.reference ? engine::componentReference(registry) : engine::contentSchema(registry);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  return run(options, Output::bind<&printLine>(), log);
}

int run(const Options& options, Output output, engine::log::Capture& log) {
  std::string text;
  if (options.script && !readScript(*options.script, text)) {
    engine::log::error("--script: cannot read \"" + *options.script + "\"");
    return 2;
  }
  Script script;
  std::string error;
  if (!parseScript(text, script, error)) {
    engine::log::error(error);
    return 1;
  }

  const std::filesystem::path contentDir =
      options.contentDir.empty() ? defaultContentDir(builtInContentDir()) : options.contentDir;
  engine::GameConfig game;
  if (!engine::loadGameConfig(contentDir, game, error)) {
    engine::log::errorLines(inContentFolder(contentDir, error));
    return 2;
  }
  GameContent wired(contentDir, game);
  return runSession(options, {game, wired.loader(), &wired.resources(), wired.registry()}, script, output, log);
}

int runSession(const Options& options, const Content& content, const Script& script, Output output,
               engine::log::Capture& log) {
  std::ofstream recordFile;
  std::unique_ptr<InputRecorder> recorder;
  if (options.record) {
    recordFile.open(*options.record, std::ios::binary | std::ios::trunc);
    if (!recordFile) {
      engine::log::error("--record: cannot write \"" + options.record->string() + "\"");
      return 2;
    }
    recorder = std::make_unique<InputRecorder>(recordFile);
    recorder->comment("input recorded by adventure; replay with --headless --script FILE");
  }

  // A window run asks its platform for the data folder and the language; a headless run, and a
  // platform that knows neither, falls back to the environment's.
  engine::WindowBackend* backend = nullptr;
  if (!options.headless) {
    std::string error;
    {
      const QuietStandardError startUpNoise(!options.verbose);
      backend = loadWindowBackend(error);
    }
    if (!backend) {
      engine::log::error(error);
      return 2;
    }
  }
  engine::EngineSettings settings;
  settings.game = content.game;
  settings.dataFolder = options.dataDir.value_or(std::filesystem::path());
  if (settings.dataFolder.empty() && backend) settings.dataFolder = backend->dataFolder(content.game.name);
  if (settings.dataFolder.empty()) settings.dataFolder = engine::defaultDataFolder(content.game.name);
  CrashReport::logTo(settings.dataFolder);
  settings.language = options.language.value_or(std::string());
  if (settings.language.empty() && backend) settings.language = backend->languageTag();
  if (settings.language.empty()) settings.language = engine::localeLanguageTag();
  settings.seed = options.seed;
  // A player's window run builds background loads in slices so that its frames stay smooth; a
  // scripted or headless run finishes each in the next frame, so that it repeats frame for frame.
  if (!options.headless && !options.script) settings.loadSliceSeconds = engine::kLoadSliceSeconds;
  // The localization service is static: it is connected to this session's content and system
  // language, and disconnected after the engine (whose labels unsubscribe as they go) is gone.
  const LocalizationSession localization(content.resources, settings.language);
  engine::Engine engine(std::move(settings), content.scenes, content.resources);
  const CrashReport::ClockWatch crashFrame(engine.clock());
  SoundingClips sounding{&engine};
  engine.dumpFields().add("sounding", engine::DumpFields::Provider::bind<&SoundingClips::list>(&sounding));
  engine.dumpFields().add("curLanguageType", engine::DumpFields::Provider::bind<&LocalizationSession::language>());
  EventHandler::trace = options.trace;
  // Labels that name no font of their own use the game's (game.json's "font", from the content folder).
  if (content.resources && !content.game.font.empty())
    engine.ui().setDefaultFont(engine::Font::load(content.resources->contentFolder() / content.game.font));

  // Every scene is read and built once, so that bad content stops the game at the start, naming
  // its file and place, instead of in the middle of a play.
  std::unique_ptr<engine::Scene> persistent = checkScenes(engine, content);
  if (!persistent) return 2;
  if (std::string error; content.resources && !checkGameContent(*content.resources, error)) {
    engine::log::error(error);
    return 2;
  }
  // The window opens only for content that loads, and before the launch, so that the first
  // frame step already sees the window's size and sound.
  const engine::Vec2 screen =
      options.size ? engine::Vec2{static_cast<float>(options.size->width), static_cast<float>(options.size->height)}
                   : content.game.referenceResolution;
  engine.setScreenSize(screen);
  std::unique_ptr<engine::GameWindow> window;
  if (!options.headless) {
    std::string error;
    std::unique_ptr<engine::AudioDevice> audio;
    // Read before the start-up noise is held back, so that a bad settings file is reported.
    const engine::WindowSettings windowSettings = engine::WindowSettings::read(engine.dataFolder());
    {
      const QuietStandardError startUpNoise(!options.verbose);
      window = backend->openWindow(content.game.name, screen, windowSettings, error);
      if (window) audio = backend->openAudio();
    }
    if (!window) {
      engine::log::error(error);
      return 2;
    }
    engine.setScreenSize(window->drawableSize());
    if (audio) engine.setAudio(std::move(audio));
  }
  engine.launch(std::move(persistent));
  addPlayerAids(engine);
  if (window && !options.script) {
    window->play(engine);
    return 0;
  }

  engine::HeadlessPlatform platform(engine, 1.0 / options.fps);
  const auto* sounds = dynamic_cast<const engine::RecordingAudioDevice*>(&engine.audio());
  const Session session{engine, platform, content.registry, log, output, recorder.get(), window.get(), sounds};
  if (options.script) return Interpreter(session).run(script);
  // With no script nothing drives the game: it starts, runs one frame and ends, which is what a
  // smoke test of the content needs.
  Command oneFrame;
  oneFrame.op = Op::Frames;
  oneFrame.count = 1;
  return Interpreter(session).run({oneFrame});
}

}  // namespace runner
