#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "game/core/event_handler.h"
#include "game/flow/isaveable.h"
#include "game/inventory/item_details.h"

namespace test {

/// One journal of what the game does, in order: bar reports, item events, game passes, sounds,
/// saves and log lines. Log lines are moved into the journal as they are found, before each new
/// entry, so their place among the other effects shows.
struct BusJournal {
  std::vector<std::string> lines;
  engine::log::Capture log;

  BusJournal() {
    EventHandler::UpdateUIEvent.subscribe<&BusJournal::OnUpdateUIEvent>(this);
    EventHandler::ItemUsedEvent.subscribe<&BusJournal::OnItemUsedEvent>(this);
    EventHandler::UseItemEvent.subscribe<&BusJournal::OnUseItemEvent>(this);
    EventHandler::GamePassEvent.subscribe<&BusJournal::OnGamePassEvent>(this);
  }
  ~BusJournal() {
    EventHandler::UpdateUIEvent.unsubscribe<&BusJournal::OnUpdateUIEvent>(this);
    EventHandler::ItemUsedEvent.unsubscribe<&BusJournal::OnItemUsedEvent>(this);
    EventHandler::UseItemEvent.unsubscribe<&BusJournal::OnUseItemEvent>(this);
    EventHandler::GamePassEvent.unsubscribe<&BusJournal::OnGamePassEvent>(this);
  }
  BusJournal(const BusJournal&) = delete;
  BusJournal& operator=(const BusJournal&) = delete;

  /// Adds an entry after the log lines written since the last one.
  void add(std::string entry) {
    flush();
    lines.push_back(std::move(entry));
  }
  /// The journal with the latest log lines, then emptied.
  std::vector<std::string> take() {
    flush();
    return std::exchange(lines, {});
  }

  void OnUpdateUIEvent(const ItemDetails* details, int index) {
    add("UpdateUIEvent(" + std::string(details ? enumName(details->itemName) : "none") + ", " + std::to_string(index) +
        ")");
  }
  void OnItemUsedEvent(ItemName item) { add("ItemUsedEvent(" + std::string(enumName(item)) + ")"); }
  void OnUseItemEvent(ItemName item) { add("UseItemEvent(" + std::string(enumName(item)) + ")"); }
  void OnGamePassEvent(const std::string& name) { add("GamePassEvent(" + name + ")"); }
  void PlaySound(const std::string& path, float volume) {
    add("PlaySound(" + path + ", " + std::to_string(static_cast<int>(volume)) + ")");
  }

  /// An audio device that writes every sound started into the journal as PlaySound(path, volume).
  class Audio : public engine::AudioDevice {
   public:
    explicit Audio(BusJournal& journal) : journal_(journal) {}
    engine::Voice play(const std::shared_ptr<const engine::AudioClip>& clip,
                       const engine::VoiceSettings& settings) override {
      journal_.PlaySound(clip ? clip->resourcePath() : "none", settings.volume);
      return static_cast<engine::Voice>(++voices_);
    }
    void stop(engine::Voice) override {}
    void setVolume(engine::Voice, float) override {}
    bool isSounding(engine::Voice) const override { return false; }
    void setPaused(bool) override {}

   private:
    BusJournal& journal_;
    uint32_t voices_ = 0;
  };

 private:
  void flush() {
    for (const engine::log::Line& line : log.lines()) lines.push_back("log " + line.text);
    log.clear();
  }
};

/// A save participant that writes "Save" (and what `note` adds) into a journal when it is asked
/// for its record, which is the moment a save happens.
class SaveWitness : public engine::Component, public ISaveable {
 public:
  SaveWitness() : ISaveable("SaveWitness") {}
  BusJournal* journal = nullptr;
  /// Adds what the test wants to see at the moment of the save.
  std::string (*note)() = nullptr;

  GameSaveData GenerateSaveData() override {
    if (journal) journal->add(note ? "Save " + note() : "Save");
    return {};
  }
  void RestoreGameData(GameSaveData) override {}

 protected:
  void start() override { SaveableRegister(); }
};

}  // namespace test
