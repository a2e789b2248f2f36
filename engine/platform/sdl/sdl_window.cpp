/*
 * Opens an SDL window with its renderer, turns window events into engine state and draws the
 * engine's quad lists with cached textures. A frame goes through `present` or `capture`: both call
 * `draw`, which batches the quads and gets their pictures from `textureOf`, and then swap the
 * buffers and remember the list, so that an unchanged one can be skipped. Events and drawing meet
 * in `redraw_`: redraw, resume and device-reset events set it, and the next presented frame clears
 * it. The frame counter stamps textures as they are used, which decides what `dropUnusedTextures`
 * releases.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/png_writer.h"

namespace engine {
namespace {

// A texture nothing has drawn for this many presented frames is released; a picture that comes
// back later is simply uploaded again.
constexpr uint64_t kKeepUnusedFrames = 120;

// Clamps before scaling, since a value outside 0..255 would not survive the cast: 1.5 gives 255,
// and 0.5 gives 127.5, which lround takes to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// SDL keeps one last-error text that later calls may replace, so call this straight after the
// failing call and before any cleanup.
std::string sdlError() {
  const char* text = SDL_GetError();
  return text && *text ? text : "no reason given";
}

// The largest size with the aspect of `wanted` that fits in 90% of the display's usable area,
// never larger than `wanted` itself.
SDL_Point fitToDisplay(Vec2 wanted) {
  SDL_Point size{std::max(1, static_cast<int>(wanted.x)), std::max(1, static_cast<int>(wanted.y))};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  // The tighter side sets the factor, and 1.0 keeps a small window from growing. Wanted 1920x1080
  // on a usable 1366x728: the width allows 0.640 and the height 0.607, so the window becomes
  // 1164x655.
  const double k = std::min({1.0, 0.9 * usable.w / size.x, 0.9 * usable.h / size.y});
  return {std::max(1, static_cast<int>(size.x * k)), std::max(1, static_cast<int>(size.y * k))};
}

// SDL falls back to drivers that draw into memory when no display answers; for the player
// that is no window at all. They still serve when asked for by name (SDL_VIDEODRIVER).
bool drawsNowhere(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || (asked && *asked)) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

std::string noDisplay(const std::string& reason) {
  return "No display for the window (" + reason + "); run with --headless (and --script FILE) instead";
}

}  // namespace

// Acquires video, window and renderer in that order; each failure gives back what was acquired
// before it, fills `error` and returns null. On success the SdlWindow owns all three.
std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Vec2 size, const WindowSettings& settings,
                                           std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = noDisplay(sdlError());
    return nullptr;
  }
  if (drawsNowhere(SDL_GetCurrentVideoDriver())) {
    error = noDisplay(std::string("SDL found only its \"") + SDL_GetCurrentVideoDriver() + "\" driver");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it must be set before the first upload for
  // pictures to be scaled smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const SDL_Point fitted = fitToDisplay(size);
  // The windowed size is kept for when the player leaves the full screen.
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y, flags);
  if (!window) {
    error = noDisplay(sdlError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    error = "The window has no renderer (" + sdlError() + "); run with --headless (and --script FILE) instead";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Quads without an image take the renderer's blend mode, so their alpha counts only with this
  // set; textures get their own mode in `upload`.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, settings.fullscreen));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool fullscreen)
    : window_(window), renderer_(renderer), fullscreen_(fullscreen) {}

// Tears down in the reverse order of `open`. The textures go first because destroying the renderer
// frees its textures too, which would leave the cache holding dead pointers.
SdlWindow::~SdlWindow() {
  dropAllTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last part of SDL to go shuts SDL down, which also frees its D-Bus connection.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Vec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

double SdlWindow::framePeriod() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // Rates outside 30..360 Hz, including the 0 SDL gives for an unknown rate, fall back to 1/60 s;
  // 144 Hz gives about 0.0069 s.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate < 30 ||
      mode.refresh_rate > 360)
    return 1.0 / 60;
  return 1.0 / mode.refresh_rate;
}

bool SdlWindow::pollEvents(Engine& engine, bool takeInput) {
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const Vec2 window{static_cast<float>(windowW), static_cast<float>(windowH)};
  const Vec2 drawable = drawableSize();
  bool anything = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Without `takeInput` the events still go through `input_`, with no engine input to fill, so
    // quitting, redraws and suspending keep working.
    switch (input_.apply(event, takeInput ? &engine.input() : nullptr, drawable, window)) {
      case SdlInput::Effect::None:
        break;
      case SdlInput::Effect::Input:
        anything = anything || takeInput;
        break;
      case SdlInput::Effect::Redraw:
        redraw_ = true;
        anything = true;
        break;
      case SdlInput::Effect::DeviceReset:
        // Textures from before the reset cannot be relied on; emptying the cache makes the next
        // draw upload each picture again.
        dropAllTextures();
        redraw_ = true;
        anything = true;
        break;
      case SdlInput::Effect::Quit:
        engine.requestQuit();
        anything = true;
        break;
      case SdlInput::Effect::Suspend:
        suspended_ = true;
        break;
      case SdlInput::Effect::Background:
        suspended_ = true;
        engine.backgrounded().raise();
        break;
      case SdlInput::Effect::Resume:
        suspended_ = false;
        redraw_ = true;
        anything = true;
        break;
    }
  }
  return anything;
}

void SdlWindow::waitEvents(double seconds) {
  const int ms = static_cast<int>(seconds * 1000);
  // The fraction of a millisecond is cut off: 0.0169 s waits 16 ms, and anything under 1 ms
  // returns at once. The guard also keeps out -1, on which SDL waits without limit. With a null
  // event SDL leaves the arrived event queued for `pollEvents`.
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void SdlWindow::sleepUntilEvent() { SDL_WaitEvent(nullptr); }

void SdlWindow::applyShortcuts(Engine& engine) {
  if (!fullscreenToggled(engine.input())) return;
  const bool wanted = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::error("Cannot " + std::string(wanted ? "enter" : "leave") + " the full screen (" + sdlError() + ")");
    return;
  }
  // The state changes only after SDL has switched, so a failed switch leaves the flag and the
  // stored setting as they were. A failed write logs its own line and does not undo the switch.
  fullscreen_ = wanted;
  redraw_ = true;
  WindowSettings{fullscreen_}.write(engine.dataFolder());
}

bool SdlWindow::askToQuit() {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Keep playing"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
  };
  const std::string title = SDL_GetWindowTitle(window_);
  const std::string question = "Quit " + title + "?";
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), question.c_str(), 2, buttons, nullptr};
  int chosen = 0;
  // A box that cannot be shown asks nothing: the player stays in the game.
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    log::error("Cannot ask whether to quit (" + sdlError() + ")");
    return false;
  }
  return chosen == 1;
}

bool SdlWindow::present(const DrawList& list, bool force) {
  // `redraw_` starts true, so the first frame is drawn in any case; after that an equal list is
  // skipped until an event or a full-screen switch asks for it.
  if (!force && !redraw_ && presented_.shows(list)) return false;
  draw(list);
  SDL_RenderPresent(renderer_);
  presented_.remember(list);
  redraw_ = false;
  dropUnusedTextures();
  return true;
}

// Draws even an unchanged list, since the pixels must come from a freshly drawn back buffer. A
// failed read still presents and remembers the frame before returning false.
bool SdlWindow::capture(const DrawList& list, Image& out, std::string& error) {
  draw(list);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  out.width = w;
  out.height = h;
  out.format = Image::Format::Rgba8;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  // The back buffer is read before presenting: after a present its contents are undefined.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) == 0;
  if (!read) error = "cannot read the window's pixels (" + sdlError() + ")";
  SDL_RenderPresent(renderer_);
  presented_.remember(list);
  redraw_ = false;
  if (!read) return false;
  // The window is opaque whatever alpha the back buffer keeps.
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  ++out.version;
  return true;
}

void SdlWindow::play(Engine& engine) { SdlPlatform(engine, *this).run(); }

// Polls with input off, so the player's keys and pointer do not reach the engine, while closing
// the window still asks it to quit. The size is set after polling, so that a resize just taken
// holds for the coming step.
void SdlWindow::beforeStep(Engine& engine) {
  pollEvents(engine, false);
  engine.setScreenSize(drawableSize());
}

// Shortcuts come before the draw: a switch sets `redraw_`, which makes this `present` draw even an
// unchanged list.
void SdlWindow::afterStep(Engine& engine) {
  applyShortcuts(engine);
  present(engine.drawList(), false);
}

bool SdlWindow::screenshot(Engine& engine, const std::filesystem::path& file, std::string& error) {
  Image shot;
  if (!capture(engine.drawList(), shot, error)) return false;
  return writePng(shot, file, error);
}

// Quads are not reordered to save calls, since later ones cover earlier ones: untextured, A, A, B
// makes three geometry calls, and A, B, A makes three as well.
void SdlWindow::draw(const DrawList& list) {
  ++frame_;
  const Color& bg = list.background;
  SDL_SetRenderDrawColor(renderer_, toByte(bg.r), toByte(bg.g), toByte(bg.b), 255);
  SDL_RenderClear(renderer_);
  // Quads that share a texture in a row go in one geometry call.
  SDL_Texture* batch = nullptr;
  vertices_.clear();
  indices_.clear();
  for (const DrawQuad& q : list.quads) {
    SDL_Texture* texture = nullptr;
    float uScale = 0, vScale = 0;
    if (q.image) {
      texture = textureOf(*q.image);
      if (!texture) continue;
      // The quad's u and v are in image pixels while SDL wants 0..1: u = 32 in an image 64 pixels
      // wide gives 0.5.
      uScale = 1.0f / static_cast<float>(q.image->width);
      vScale = 1.0f / static_cast<float>(q.image->height);
    }
    if (texture != batch) {
      flush(batch);
      batch = texture;
    }
    const SDL_Color colour{toByte(q.color.r), toByte(q.color.g), toByte(q.color.b), toByte(q.color.a)};
    const float us[4] = {q.u0, q.u1, q.u1, q.u0};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
      vertices_.push_back({{q.corners[i].x, q.corners[i].y}, colour, {us[i] * uScale, vs[i] * vScale}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  }
  flush(batch);
}

void SdlWindow::flush(SDL_Texture* texture) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

// Gives the up-to-date texture, or null when the image is empty, has too few pixels or cannot be
// uploaded. The cache key is the image's address, which a new image may get after an old one is
// gone, so the id is compared as well as the version.
SDL_Texture* SdlWindow::textureOf(const Image& image) {
  const size_t needed = static_cast<size_t>(image.width) * image.height * image.bytesPerPixel();
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() < needed) return nullptr;
  Texture& entry = textures_[&image];
  entry.usedInFrame = frame_;
  if (entry.texture && entry.imageId == image.id && entry.version == image.version && entry.width == image.width &&
      entry.height == image.height && entry.format == image.format)
    return entry.texture;
  return upload(image, entry) ? entry.texture : nullptr;
}

bool SdlWindow::upload(const Image& image, Texture& entry) {
  if (!entry.texture || entry.width != image.width || entry.height != image.height) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!entry.texture) return false;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  const uint8_t* pixels = image.pixels.data();
  if (image.format == Image::Format::Alpha8) {
    // The renderer has no alpha-only textures: coverage becomes the alpha of white, so the quad's
    // colour alone gives the tint.
    widened_.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
      widened_[i * 4] = widened_[i * 4 + 1] = widened_[i * 4 + 2] = 255;
      widened_[i * 4 + 3] = image.pixels[i];
    }
    pixels = widened_.data();
  }
  if (SDL_UpdateTexture(entry.texture, nullptr, pixels, image.width * 4) != 0) return false;
  // Recorded only once the pixels are in the texture, as `textureOf` takes matching values to mean
  // that the upload is done.
  entry.imageId = image.id;
  entry.version = image.version;
  entry.width = image.width;
  entry.height = image.height;
  entry.format = image.format;
  return true;
}

// Entries whose texture could not be made go at once. The others stay for 120 frames after their
// last use: one last drawn in frame 10 survives through frame 130 and goes in 131.
void SdlWindow::dropUnusedTextures() {
  std::erase_if(textures_, [this](auto& item) {
    if (item.second.texture && frame_ - item.second.usedInFrame <= kKeepUnusedFrames) return false;
    if (item.second.texture) SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

void SdlWindow::dropAllTextures() {
  for (auto& [image, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
}

}  // namespace engine
