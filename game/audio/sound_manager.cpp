#include "game/audio/sound_manager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/debug/dump_fields.h"
#include "engine/object/game_object.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"

namespace {
constexpr std::string_view kMusicField = "music";
}

void SoundManager::awake() {
  instance = this;
  audioOutput = gameObject()->getComponent<engine::AudioSource>();
  // Without an output every request would have nowhere to go; say so once and stay silent.
  if (!audioOutput)
    engine::log::error("SoundManager on \"" + engine::objectPath(*gameObject()) + "\": no AudioSource on its object");
}

void SoundManager::onEnable() {
  engine::DumpFields::of(engine()).add(std::string(kMusicField),
                                       engine::DumpFields::Provider::bind<&SoundManager::music>(this));
}

void SoundManager::onDisable() {
  // A later manager may have taken the field over; leave its provider in place.
  engine::DumpFields& fields = engine::DumpFields::of(engine());
  if (fields.find(kMusicField) == engine::DumpFields::Provider::bind<&SoundManager::music>(this))
    fields.remove(kMusicField);
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadAudio(std::string_view path) {
  // No cache of its own: the engine's resources decode each file once and share it, so a fresh
  // lookup costs a map search.
  return engine::Resources::of(engine()).load<engine::AudioClip>(path);
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetAudio(std::string_view path) {
  auto it = dictAudio.find(path);
  if (it == dictAudio.end()) {
    it = dictAudio.emplace(std::string(path), LoadAudio(path)).first;
    engine::log::info(path);
  }
  return it->second;
}

void SoundManager::PlayBGM(std::string_view name, float) {
  if (!audioOutput) return;
  audioOutput->stop();
  audioOutput->clip = GetAudio(name);
  audioOutput->play();
  engine::log::info("播放背景音乐");
}

void SoundManager::StopBGM() {
  if (audioOutput) audioOutput->stop();
}

void SoundManager::PlaySound(std::string_view path, float volume) {
  if (audioOutput) audioOutput->playOneShot(LoadAudio(path), volume);
}

nlohmann::ordered_json SoundManager::music() const {
  if (!audioOutput || !audioOutput->isPlaying()) return nullptr;
  return audioOutput->clip->resourcePath();
}

void registerSoundManager(engine::Registry& reg) {
  reg.component<SoundManager>("SoundManager").method<&SoundManager::StopBGM>("StopBGM", "Stops the music.");
}
