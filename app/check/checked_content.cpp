/*
 * Builds a game's content once, then lets the checks look things up in it and name places in it.
 * Loading goes from the settings to the registry and resources, then the engine, then the scenes,
 * each step using what came before; loader messages and captured error lines end in one report. A
 * missing folder or unreadable settings stop the load, but a scene that fails stays in the list
 * with a null pointer, so code walking the scenes must test for it. The remaining functions turn
 * objects, components and fields into the places that problem lines name, and gather the calls
 * held in callback lists.
 */
#include "app/check/checked_content.h"

#include <algorithm>

#include "app/check/check_report.h"
#include "app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_config_loader.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/font.h"
#include "game/game_components.h"
#include "game/localization/localization_sys.h"

namespace check {
namespace {

// A loader's message may hold several lines (one per problem of a file); each is one problem.
void addLines(CheckReport& report, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Blank lines are skipped: "a\n\nb\n" gives "a" from 0 to 1, nothing at 2, and "b" from 3 to
    // 4.
    if (end > start) report.addLine(std::string(text.substr(start, end - start)));
    start = end + 1;
  }
}

// Components may ask the localization service as they are made; it answers from this content
// while the scenes are built.
struct LocalizationConnection {
  explicit LocalizationConnection(engine::Resources* resources) { Lexora::LocalizationSys::Connect(resources, "en"); }
  ~LocalizationConnection() { Lexora::LocalizationSys::Reset(); }
  // A copy would reset the service when it is destroyed, while the first connection is still in
  // use.
  LocalizationConnection(const LocalizationConnection&) = delete;
  LocalizationConnection& operator=(const LocalizationConnection&) = delete;
};

}  // namespace

std::unique_ptr<CheckedContent> CheckedContent::load(const std::filesystem::path& dir, CheckReport& report,
                                                     std::string& error) {
  // With an error code, a folder that cannot be queried counts as missing instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    error = dir.string() + ": no such content folder";
    return nullptr;
  }
  // The constructor is private, so `make_unique` could not call it.
  std::unique_ptr<CheckedContent> content(new CheckedContent());
  if (!engine::loadGameConfig(dir, content->game_, error)) {
    error = runner::inContentFolder(dir, error);
    return nullptr;
  }
  content->wired_ = std::make_unique<GameContent>(dir, content->game_);
  engine::EngineSettings settings;
  // A copy, because `game_` is still read below for the scene names and the font.
  settings.game = content->game_;
  // The engine is given the loader and resources that `wired_` owns. `wired_` is declared before
  // `engine_`, so it is destroyed after it; keep that order.
  content->engine_ =
      std::make_unique<engine::Engine>(std::move(settings), content->wired_->loader(), &content->wired_->resources());

  // The loaders log what they tolerate in a play (a missing picture leaves its field empty):
  // for the checker every such line is a problem.
  engine::log::Capture log(false);
  {
    const LocalizationConnection localization(&content->wired_->resources());
    for (const std::string& name : content->game_.scenes) {
      // The entry is added before anything is read, so a scene that fails keeps its place in the
      // order of game.json.
      CheckedScene& checked = content->scenes_.emplace_back();
      checked.name = name;
      checked.file = "scenes/" + name + ".scene.json";
      std::string problem;
      std::unique_ptr<engine::SceneSource::Document> document = content->wired_->loader().read(name, problem);
      auto scene = std::make_unique<engine::Scene>(*content->engine_, name);
      // `build` runs only on a document that was read, so `problem` comes from the step that
      // failed. A scene that was only partly built is dropped at the end of the turn.
      if (document && content->wired_->loader().build(*document, *scene, problem))
        checked.scene = std::move(scene);
      else
        addLines(report, problem);
    }
  }
  if (std::string problem; !checkGameContent(content->wired_->resources(), problem)) addLines(report, problem);
  if (!content->game_.font.empty()) {
    std::string problem;
    content->font_ = engine::Font::open(dir / content->game_.font, content->game_.font, problem);
    if (!content->font_->valid()) report.add("game.json", "font", problem);
  }
  // Read last, so that errors logged by the scenes, the resource check and the font are all
  // included. An error that was also returned in the same words is already in the report and is
  // not added twice.
  for (const engine::log::Line& line : log.lines())
    if (line.level == engine::log::Level::Error) addLines(report, line.text);
  return content;
}

CheckedContent::~CheckedContent() {
  // Scenes go before the engine that made them.
  scenes_.clear();
}

bool CheckedContent::hasScene(std::string_view name) const {
  return std::find(game_.scenes.begin(), game_.scenes.end(), name) != game_.scenes.end();
}

const CheckedScene* CheckedContent::scene(std::string_view name) const {
  // A scene that failed to load is passed over, so this can return null for a name that `hasScene`
  // accepts.
  for (const CheckedScene& s : scenes_)
    if (s.name == name && s.scene) return &s;
  return nullptr;
}

std::string CheckedContent::resourceFile(std::string_view path) const {
  const std::filesystem::path base = wired_->resources().folder() / std::string(path);
  std::error_code ec;
  // Resource paths carry no extension, so the folder is searched for a file with the same stem:
  // "Dialog/intro" finds "intro.txt" and gains ".txt". If several files share the stem, the first
  // one listed wins. A folder that cannot be opened gives no entries, and the path is returned as
  // it is.
  for (const auto& entry : std::filesystem::directory_iterator(base.parent_path(), ec))
    if (entry.path().stem() == base.filename() && entry.is_regular_file(ec))
      return game_.resources + "/" + std::string(path) + entry.path().extension().string();
  return game_.resources + "/" + std::string(path);
}

const CheckedScene& CheckedContent::sceneOf(const engine::GameObject& object) const {
  for (const CheckedScene& s : scenes_)
    if (s.scene.get() == &object.scene()) return s;
  // An object from outside these scenes gets the first entry, so pass only objects of this
  // content; the list must not be empty.
  return scenes_.front();
}

std::string locationOf(const engine::GameObject& object) {
  const std::string index = "[" + std::to_string(object.siblingIndex()) + "]";
  // The recursion climbs to the root first, so the text grows downwards: "objects[2]" for the
  // root, then ".children[0]" for its first child.
  return object.parent() ? locationOf(*object.parent()) + ".children" + index : "objects" + index;
}

std::string locationOf(const engine::Component& component) {
  const engine::GameObject& object = *component.gameObject();
  const auto& all = object.components();
  // Compares addresses, not types, so two components of one type on the same object get different
  // numbers.
  const auto at = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.get() == &component; });
  return locationOf(object) + ".components[" + std::to_string(at - all.begin()) + "]";
}

std::string locationOf(const engine::Component& component, std::string_view field) {
  return locationOf(component) + "." + std::string(field);
}

namespace {

// Descends through lists and records, extending `at` on the way: "entries", "entries[1]",
// "entries[1].callbacks", and at last "entries[1].callbacks[0]" for a call. Other kinds of field
// end the descent, and so does a record type that the registry does not know.
void collectCalls(const engine::Registry& registry, const engine::Codec& codec, const void* slot, const std::string& at,
                  std::vector<BoundCall>& out) {
  using Kind = engine::Codec::Kind;
  if (codec.kind == Kind::Callbacks) {
    const auto& calls = static_cast<const engine::CallbackList*>(slot)->calls();
    // The pointers lead into the component's own list, so the results are valid only while that
    // component lives and its list is unchanged.
    for (size_t i = 0; i < calls.size(); ++i) out.push_back({&calls[i], at + "[" + std::to_string(i) + "]"});
  } else if (codec.kind == Kind::List) {
    for (size_t i = 0; i < codec.size(slot); ++i)
      collectCalls(registry, *codec.element, codec.atConst(slot, i), at + "[" + std::to_string(i) + "]", out);
  } else if (codec.kind == Kind::Record) {
    if (const engine::RecordType* type = registry.findRecord(codec.type))
      for (const engine::Field& f : type->fields.all())
        collectCalls(registry, *f.codec, f.accessConst(slot), at + "." + f.name, out);
  }
}

}  // namespace

std::vector<BoundCall> callsOf(const engine::Registry& registry, const engine::Component& component) {
  std::vector<BoundCall> calls;
  if (const engine::ComponentType* type = registry.typeOf(component))
    for (const engine::Field& f : type->fields.all())
      collectCalls(registry, *f.codec, f.accessConst(type->selfConst(&component)), f.name, calls);
  return calls;
}

std::vector<const engine::GameObject*> objectsShownBy(const engine::Registry& registry,
                                                      const engine::Component& component) {
  std::vector<const engine::GameObject*> shown;
  for (const BoundCall& bound : callsOf(registry, component)) {
    const engine::CallbackList::Call& call = *bound.call;
    // Null when the argument is not a boolean, so such calls are passed over, as are those that
    // hide or have no target. An object shown by two calls appears twice.
    const bool* on = std::get_if<bool>(&call.arg);
    if (on && *on && call.component->name == "GameObject" && call.method->name == "SetActive" && call.target)
      shown.push_back(call.target.get());
  }
  return shown;
}

std::string pathOf(const engine::GameObject& object) {
  std::string path = object.name();
  // Each parent is put in front, so "Door" becomes "Room/Door". Siblings of one name share a path;
  // `locationOf` tells them apart.
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace check
