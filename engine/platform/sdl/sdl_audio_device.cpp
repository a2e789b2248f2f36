#include "engine/platform/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;

// Maps 0..1 to the mixer's 0..MIX_MAX_VOLUME, which is 128, so 0.5 gives 64; values outside the
// range are clamped.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

/// A clip in the device's format; the chunk points into `bytes`.
struct SdlAudioDevice::Sound {
  // Must not be resized or freed while `chunk` is in use, because the mixer reads the samples from
  // here without copying them.
  std::vector<uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
  Sound() = default;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  // Freeing a chunk halts the channels still playing it.
  ~Sound() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("No sound device (") + SDL_GetError() + "); sounds are recorded, not played");
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::info(std::string("No sound device (") + Mix_GetError() + "); sounds are recorded, not played");
    // No device object exists yet whose destructor would undo the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with another rate or channel count than asked for, so clips are
  // converted to what it reports here.
  Mix_QuerySpec(&frequency, &format, &channels);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels) {
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
}

SdlAudioDevice::~SdlAudioDevice() {
  // The order matters: playback stops first, then the chunks are freed while the mixer is still
  // open, and the device closes last.
  Mix_HaltChannel(-1);
  channels_.clear();
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last part of SDL to go shuts SDL down, which also frees its D-Bus connection.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Voice SdlAudioDevice::play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip || clip->frames() == 0) return Voice::None;
  std::shared_ptr<Sound> sound = soundOf(clip);
  if (!sound) return Voice::None;
  const int channel = freeChannel();
  if (channel < 0) return Voice::None;
  // The volume is set before the channel starts, so the first samples already have it.
  Mix_Volume(channel, mixerVolume(settings.volume));
  // A loop count of -1 repeats until stopped; 0 plays the clip once.
  if (Mix_PlayChannel(channel, sound->chunk, settings.loop ? -1 : 0) < 0) {
    log::error("Cannot play \"" + clip->name + "\" (" + Mix_GetError() + ")");
    return Voice::None;
  }
  const Voice voice = static_cast<Voice>(nextVoice_++);
  // The entry keeps clip and sound alive while the channel plays and afterwards, until the channel
  // is reused. Replacing it here releases those of the voice before.
  channels_[static_cast<size_t>(channel)] = {voice, clip, std::move(sound)};
  return voice;
}

void SdlAudioDevice::stop(Voice voice) {
  const int channel = channelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioDevice::setVolume(Voice voice, float volume) {
  const int channel = channelOf(voice);
  if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, mixerVolume(volume));
}

bool SdlAudioDevice::isSounding(Voice voice) const {
  const int channel = channelOf(voice);
  // A finished channel keeps its old voice until reuse, so finding the voice does not prove that
  // it still sounds.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::setPaused(bool paused) {
  // A paused channel still counts as playing, so a voice keeps its id and goes on where it stood.
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

int SdlAudioDevice::channelOf(Voice voice) const {
  // Unused channels hold Voice::None, so without this test None would match one of them.
  if (voice == Voice::None) return -1;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

int SdlAudioDevice::freeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  // All busy: twice as many, the new ones free.
  const size_t had = channels_.size();
  // With 16 busy channels this asks for 32 and returns 16, the index of the first new one. If the
  // mixer gives no more than before, the result is -1 and play returns None.
  const int now = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(had * 2, kFirstChannels)));
  channels_.resize(static_cast<size_t>(now));
  return static_cast<size_t>(now) > had ? static_cast<int>(had) : -1;
}

std::shared_ptr<SdlAudioDevice::Sound> SdlAudioDevice::soundOf(const std::shared_ptr<const AudioClip>& clip) {
  // A clip that has died may have left its address to a new one, so an entry counts only while
  // its clip lives; dead entries go whenever a new clip is converted.
  auto found = sounds_.find(clip.get());
  if (found != sounds_.end() && found->second.clip.lock() == clip) return found->second.sound;
  std::erase_if(sounds_, [](const auto& item) { return item.second.clip.expired(); });
  std::shared_ptr<Sound> sound = convert(*clip);
  // A failed conversion is not cached, so the next play of the clip tries again.
  if (sound) sounds_[clip.get()] = {clip, sound};
  return sound;
}

std::shared_ptr<SdlAudioDevice::Sound> SdlAudioDevice::convert(const AudioClip& clip) const {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format_,
                        static_cast<Uint8>(outputChannels_), frequency_) < 0) {
    log::error("Cannot convert \"" + clip.name + "\" for the sound device (" + SDL_GetError() + ")");
    return nullptr;
  }
  auto sound = std::make_shared<Sound>();
  const size_t bytes = clip.samples.size() * sizeof(float);
  // SDL converts in place and the data may grow on the way, so the buffer gets len_mult times the
  // source size: 1000 bytes with a multiplier of 2 take 2000. Afterwards it is cut to the length
  // really produced, before the chunk takes its address.
  sound->bytes.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(sound->bytes.data(), clip.samples.data(), bytes);
  cvt.buf = sound->bytes.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    log::error("Cannot convert \"" + clip.name + "\" for the sound device (" + SDL_GetError() + ")");
    return nullptr;
  }
  sound->bytes.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
  sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
  if (!sound->chunk) {
    log::error("Cannot load \"" + clip.name + "\" into the mixer (" + Mix_GetError() + ")");
    return nullptr;
  }
  return sound;
}

}  // namespace engine
