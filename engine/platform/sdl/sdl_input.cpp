/*
 * Translates SDL events into calls on Input and tells the caller, as an Effect, what each one
 * meant. Mouse and finger positions are both brought to drawable pixels, and key codes go through
 * keyFromSdl, which drops keys without an engine counterpart. The tracked finger and the finger
 * count carry over from event to event, so finger events must arrive in order and through the same
 * object.
 */
#include "engine/platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::optional<Key> keyFromSdl(int32_t keycode) {
  // Letters, digits and F1 to F12 are consecutive in both SDL and Key, so an offset is enough:
  // SDLK_c is SDLK_a + 2 and gives Key::C. Reordering those runs in Key would break this.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  switch (keycode) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::Alt;
    // The Android back button is the game's Escape.
    case SDLK_AC_BACK:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

SdlInput::Effect SdlInput::apply(const SDL_Event& e, Input* input, Vec2 drawable, Vec2 window) {
  // A window 800 units wide with 1600 drawable pixels gives 2, so a mouse at x 100 lands on pixel
  // 200. A window size of zero falls back to 1 instead of dividing by zero.
  const Vec2 scale{window.x > 0 ? drawable.x / window.x : 1, window.y > 0 ? drawable.y / window.y : 1};
  switch (e.type) {
    case SDL_QUIT:
      return Effect::Quit;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Effect::Quit;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          return Effect::Redraw;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          return Effect::Resume;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          return Effect::Suspend;
        default:
          return Effect::None;
      }
    // The phone's lifecycle: SDL sends these as the activity pauses and resumes.
    case SDL_APP_WILLENTERBACKGROUND:
      return Effect::Background;
    case SDL_APP_DIDENTERFOREGROUND:
      return Effect::Resume;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return Effect::DeviceReset;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events; the finger events below handle them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return Effect::None;
      if (input) input->movePointer({e.motion.x * scale.x, e.motion.y * scale.y});
      return Effect::Input;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Effect::None;
      if (input) {
        // The position goes first, so the press lands where the click was even if no motion event
        // came before it.
        input->movePointer({e.button.x * scale.x, e.button.y * scale.y});
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input->buttonDown();
        else
          input->buttonUp();
      }
      return Effect::Input;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const bool down = e.type == SDL_FINGERDOWN;
      bool hint = false;
      if (e.type != SDL_FINGERMOTION) {
        // A second finger holds H until fewer than two touch.
        const bool before = fingersDown_ >= 2;
        // Clamped so that a finger lifted without a counted touch cannot make the count negative.
        fingersDown_ = std::max(0, fingersDown_ + (down ? 1 : -1));
        // True only when the count crosses two: 1 to 2 holds H, 2 to 3 changes nothing, 2 to 1
        // releases it.
        hint = before != (fingersDown_ >= 2);
        if (input && hint && !before) input->holdKey(Key::H);
        if (input && hint && before) input->releaseKey(Key::H);
      }
      // When the pointer finger lifts, a finger still touching does not take over; the next one to
      // come down does.
      if (down && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) return hint ? Effect::Input : Effect::None;
      if (input) {
        input->movePointer({e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
        if (down) input->buttonDown();
        if (e.type == SDL_FINGERUP) input->buttonUp();
      }
      if (e.type == SDL_FINGERUP) finger_.reset();
      return Effect::Input;
    }
    case SDL_KEYDOWN: {
      // holdKey also marks a new press, so a repeat let through would count as another one.
      if (e.key.repeat) return Effect::None;
      const std::optional<Key> key = keyFromSdl(e.key.keysym.sym);
      if (!key) return Effect::None;
      if (input) input->holdKey(*key);
      return Effect::Input;
    }
    case SDL_KEYUP: {
      const std::optional<Key> key = keyFromSdl(e.key.keysym.sym);
      if (!key) return Effect::None;
      if (input) input->releaseKey(*key);
      return Effect::Input;
    }
    default:
      return Effect::None;
  }
}

}  // namespace engine
