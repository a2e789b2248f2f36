#include <type_traits>

#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_services.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/platform/window_backend.h"

namespace engine {
namespace {

// The SDL window and SDL_mixer sound, as the window module offers them.
class SdlWindowBackend final : public WindowBackend {
 public:
  std::unique_ptr<GameWindow> openWindow(const std::string& title, Vec2 size, const WindowSettings& settings,
                                         std::string& error) override {
    return SdlWindow::open(title, size, settings, error);
  }
  std::unique_ptr<AudioDevice> openAudio() override { return SdlAudioDevice::open(); }
  std::filesystem::path dataFolder(const std::string& appName) override { return sdlDataFolder(appName); }
  std::string languageTag() override { return sdlLanguageTag(); }
};

}  // namespace
}  // namespace engine

/// The window module's entry point (looked up by name, `engine::kWindowBackendEntry`).
extern "C" __attribute__((visibility("default"))) engine::WindowBackend* adventureWindowBackend() {
  static engine::SdlWindowBackend backend;
  return &backend;
}
static_assert(std::is_same_v<decltype(&adventureWindowBackend), engine::WindowBackendEntry>);
