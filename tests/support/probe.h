#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/text_asset.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"

namespace test {

enum class Mood { Calm, Angry };

/// A plain record used as a field value and as a list element.
struct Stop {
  std::string label;
  int count = 0;
  engine::Ref<engine::GameObject> at;
};

/// A data asset with a list, an enum and a link to another asset.
class ItemList : public engine::DataAsset {
 public:
  int version = 0;
  std::vector<std::string> items;
  Mood mood = Mood::Calm;
  std::shared_ptr<ItemList> next;
};

/// A component without fields, to be referenced and called.
class Marker : public engine::Component {
 public:
  void Touch() { ++touches; }
  int touches = 0;
};

/// A component with one field of every supported kind and an operation of every argument kind;
/// each operation call is written to `journal`.
class Probe : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Mood mood = Mood::Calm;
  engine::Vec2 offset;
  engine::Vec3 spot;
  engine::Color tint;
  engine::Ref<engine::GameObject> friendObject;
  engine::Ref<Probe> friendProbe;
  engine::Ref<engine::Component> anyComponent;
  std::vector<int> numbers;
  std::vector<Stop> stops;
  Stop stop;
  engine::CallbackList onDone;
  std::shared_ptr<const engine::TextAsset> script;
  std::shared_ptr<ItemList> items;

  static inline std::vector<std::string> journal;

  void Ping() { note("Ping"); }
  void SetFlag(bool on) { note("SetFlag(" + std::string(on ? "true" : "false") + ")"); }
  void Add(int n) { note("Add(" + std::to_string(n) + ")"); }
  void Scale(float f) { note("Scale(" + std::to_string(f).substr(0, 4) + ")"); }
  void Say(const std::string& text) { note("Say(" + text + ")"); }
  void Follow(engine::Ref<engine::GameObject> target) { note("Follow(" + (target ? target->name() : "null") + ")"); }

 private:
  void note(const std::string& what) { journal.push_back(gameObject()->name() + "." + what); }
};

/// Registers the test types the way a game component registers itself.
inline void registerProbe(engine::Registry& reg) {
  reg.enumeration<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  reg.record<Stop>("Stop").field<&Stop::label>("label").field<&Stop::count>("count").field<&Stop::at>("at");
  reg.dataAsset<ItemList>("ItemList")
      .field<&ItemList::version>("version")
      .field<&ItemList::items>("items")
      .field<&ItemList::mood>("mood")
      .field<&ItemList::next>("next");
  reg.component<Marker>("Marker").method<&Marker::Touch>("Touch");
  reg.component<Probe>("Probe")
      .field<&Probe::flag>("flag")
      .field<&Probe::count>("count")
      .field<&Probe::speed>("speed")
      .field<&Probe::label>("label")
      .field<&Probe::mood>("mood")
      .field<&Probe::offset>("offset")
      .field<&Probe::spot>("spot")
      .field<&Probe::tint>("tint")
      .field<&Probe::friendObject>("friendObject")
      .field<&Probe::friendProbe>("friendProbe")
      .field<&Probe::anyComponent>("anyComponent")
      .field<&Probe::numbers>("numbers")
      .field<&Probe::stops>("stops")
      .field<&Probe::stop>("stop")
      .field<&Probe::onDone>("onDone")
      .field<&Probe::script>("script")
      .field<&Probe::items>("items")
      .method<&Probe::Ping>("Ping")
      .method<&Probe::SetFlag>("SetFlag")
      .method<&Probe::Add>("Add")
      .method<&Probe::Scale>("Scale")
      .method<&Probe::Say>("Say")
      .method<&Probe::Follow>("Follow");
}

}  // namespace test
