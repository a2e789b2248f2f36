#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/vec.h"
#include "engine/platform/sdl/presented_frame.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/platform/window_backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Engine;

/// The game's window: a resizable SDL window with a vsync renderer that executes the engine's
/// draw lists (textures cached per image and uploaded again when its version changes) and turns
/// the window's events into the engine's input. F11 and Alt+Enter switch it between a window and
/// the full screen, which it remembers in the data folder's settings.
class SdlWindow final : public GameWindow {
 public:
  /// Opens SDL video and a window titled `title` with `size` (shrunk to fit the display, keeping
  /// its aspect), over the whole display when `settings` say so. Null with one line in `error`
  /// when there is no display or no renderer.
  static std::unique_ptr<SdlWindow> open(const std::string& title, Vec2 size, const WindowSettings& settings,
                                         std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Vec2 drawableSize() const override;
  /// Seconds between two refreshes of the window's display (1/60 when it does not say).
  double framePeriod() const;

  /// Takes every queued event. With `takeInput` the pointer, touches and keys go to the engine's
  /// input, else they are dropped; closing the window asks the engine to quit. True when input
  /// arrived or the window needs drawing again.
  bool pollEvents(Engine& engine, bool takeInput);
  /// Sleeps until an event arrives or `seconds` have passed.
  void waitEvents(double seconds);
  /// Sleeps until an event arrives.
  void sleepUntilEvent();
  /// True from the moment the window lost the focus or was minimised (or the app went to the
  /// background, which also raises the engine's `backgrounded`) until it is back.
  bool suspended() const { return suspended_; }
  /// Acts on this frame's window keys: F11 or Alt+Enter switches to or from the full screen and
  /// stores the choice in the engine's data folder.
  void applyShortcuts(Engine& engine);
  /// Asks the player in a message box whether to quit the game; true for yes.
  bool askToQuit();
  /// True while the window covers the whole display.
  bool fullscreen() const { return fullscreen_; }
  /// Draws `list` and presents it, unless it shows exactly the last presented frame and `force`
  /// is false. True when it presented.
  bool present(const DrawList& list, bool force);
  /// Draws `list`, reads the pixels back into `out` (RGBA8, opaque) and presents them.
  bool capture(const DrawList& list, Image& out, std::string& error);

  void play(Engine& engine) override;
  void beforeStep(Engine& engine) override;
  void afterStep(Engine& engine) override;
  bool screenshot(Engine& engine, const std::filesystem::path& file, std::string& error) override;

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    uint64_t imageId = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
    Image::Format format = Image::Format::Rgba8;
    // Last presented frame that drew it, for dropping textures nothing draws any more.
    uint64_t usedInFrame = 0;
  };

  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool fullscreen);
  void draw(const DrawList& list);
  void flush(SDL_Texture* texture);
  SDL_Texture* textureOf(const Image& image);
  bool upload(const Image& image, Texture& entry);
  void dropUnusedTextures();
  void dropAllTextures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlInput input_;
  PresentedFrame presented_;
  bool redraw_ = true;
  bool suspended_ = false;
  bool fullscreen_;
  uint64_t frame_ = 0;
  std::unordered_map<const Image*, Texture> textures_;
  // Reused every frame: the vertices of one batch of quads sharing a texture, an Alpha8 image
  // widened to RGBA for upload.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<uint8_t> widened_;
};

}  // namespace engine
