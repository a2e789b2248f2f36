/*
 * Feeds hand-made SDL events to the translator and checks two results: the effect it reports to
 * the window loop and what the engine's input then shows. Input is queried after beginFrame(),
 * which turns the events applied since the last call into that frame's pressed, held and released
 * states. Finger tracking lives in the SdlInput object, so the events of one gesture must go
 * through the same one, in order.
 */
#include "engine/platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "support/sdl_events.h"

namespace {

using engine::Input;
using engine::Key;
using engine::SdlInput;
using Effect = SdlInput::Effect;
using test::windowEvent;

// A window of 100 × 50 units drawn at twice the density.
constexpr engine::Vec2 kDrawable{200, 100};
// Mouse events come in window units and are scaled by drawable / window, here 2 on both axes: (30,
// 20) becomes (60, 40).
constexpr engine::Vec2 kWindow{100, 50};

// `which` names the mouse; SDL sets it to SDL_TOUCH_MOUSEID on mouse events it makes up from
// touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// Finger positions are fractions of the window from 0 to 1, so they are scaled by the drawable
// size alone: (0.5, 0.25) becomes (100, 25).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, TheLeftButtonIsThePrimaryButtonAtDrawablePixels) {
  SdlInput sdl;
  Input input;
  EXPECT_EQ(sdl.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20), &input, kDrawable, kWindow), Effect::Input);
  input.beginFrame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointer(), (engine::Vec2{60, 40}));
  // The release is one unit to the right of the press, and still counts as the same button coming
  // up.
  EXPECT_EQ(sdl.apply(mouseButton(SDL_MOUSEBUTTONUP, 31, 20), &input, kDrawable, kWindow), Effect::Input);
  input.beginFrame();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(input.pointerHeld());

  // The right button and SDL's mouse copies of touches are not the pointer.
  EXPECT_EQ(sdl.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), &input, kDrawable, kWindow),
            Effect::None);
  // The same touch also arrives as finger events, so accepting its mouse copy would count it
  // twice.
  EXPECT_EQ(
      sdl.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), &input, kDrawable, kWindow),
      Effect::None);
  input.beginFrame();
  EXPECT_FALSE(input.pointerPressed());
}

TEST(SdlInput, TheFirstFingerIsThePointerAndASecondOneHoldsTheHintKey) {
  SdlInput sdl;
  Input input;
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), &input, kDrawable, kWindow), Effect::Input);
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), &input, kDrawable, kWindow), Effect::Input);
  // Moving the second finger has no effect: the position checked below is still where finger 7
  // went down.
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), &input, kDrawable, kWindow), Effect::None);
  input.beginFrame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointer(), (engine::Vec2{100, 25}));
  EXPECT_TRUE(input.keyHeld(Key::H));

  // Lifting the second finger lets go of H only; finger 7 goes on as the pointer, and its move to
  // (0.25, 0.5) gives (50, 50).
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERUP, 8, 0.9f, 0.9f), &input, kDrawable, kWindow), Effect::Input);
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), &input, kDrawable, kWindow), Effect::Input);
  input.beginFrame();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.keyHeld(Key::H));
  EXPECT_EQ(input.pointer(), (engine::Vec2{50, 50}));

  EXPECT_EQ(sdl.apply(finger(SDL_FINGERUP, 7, 0.25f, 0.5f), &input, kDrawable, kWindow), Effect::Input);
  input.beginFrame();
  EXPECT_TRUE(input.pointerReleased());
  // With the first finger lifted, the next touch takes over.
  EXPECT_EQ(sdl.apply(finger(SDL_FINGERDOWN, 8, 0, 0), &input, kDrawable, kWindow), Effect::Input);
}

TEST(SdlInput, KeyPressesButNotRepeatsAreKeys) {
  SdlInput sdl;
  Input input;
  // A repeat with no press before it must not start one, so the key is not pressed in the next
  // frame.
  EXPECT_EQ(sdl.apply(keyDown(SDLK_SPACE, 1), &input, kDrawable, kWindow), Effect::None);
  input.beginFrame();
  EXPECT_FALSE(input.keyPressed(Key::Space));
  EXPECT_EQ(sdl.apply(keyDown(SDLK_SPACE), &input, kDrawable, kWindow), Effect::Input);
  // Caps Lock has no engine key here, so its event is reported as no input.
  EXPECT_EQ(sdl.apply(keyDown(SDLK_CAPSLOCK), &input, kDrawable, kWindow), Effect::None);
  input.beginFrame();
  EXPECT_TRUE(input.keyPressed(Key::Space));
  // A key stays held after its press until it comes up.
  input.beginFrame();
  // The second beginFrame() has no new events: "pressed" lasts a single frame, while "held"
  // carries over.
  EXPECT_FALSE(input.keyPressed(Key::Space));
  EXPECT_TRUE(input.keyHeld(Key::Space));
  // Built from the key-down event so that both carry the same key code; only the type differs.
  SDL_Event up = keyDown(SDLK_SPACE);
  up.type = SDL_KEYUP;
  EXPECT_EQ(sdl.apply(up, &input, kDrawable, kWindow), Effect::Input);
  input.beginFrame();
  EXPECT_FALSE(input.keyHeld(Key::Space));
}

// The effect must not depend on having an Input to write to: a null one is accepted, and presses
// still report Effect::Input.
TEST(SdlInput, WithoutAnInputTheEventsAreOnlyReported) {
  SdlInput sdl;
  EXPECT_EQ(sdl.apply(mouseButton(SDL_MOUSEBUTTONDOWN, 3, 4), nullptr, kDrawable, kWindow), Effect::Input);
  EXPECT_EQ(sdl.apply(keyDown(SDLK_ESCAPE), nullptr, kDrawable, kWindow), Effect::Input);
}

struct WindowCase {
  Uint32 type;
  Uint8 windowEvent;
  Effect effect;
};

class SdlWindowEvents : public testing::TestWithParam<WindowCase> {};

TEST_P(SdlWindowEvents, MeanToTheWindow) {
  SDL_Event e = windowEvent(GetParam().windowEvent);
  // The helper makes a window event; replacing the type lets the same test cover quit, app and
  // render events, whose rows leave the window event at 0.
  e.type = GetParam().type;
  SdlInput sdl;
  EXPECT_EQ(sdl.apply(e, nullptr, kDrawable, kWindow), GetParam().effect);
}

// Losing focus and being minimised both suspend, and either way back resumes. A move leaves the
// picture as it is, so it asks for nothing, while a new size or an exposed window needs a redraw.
INSTANTIATE_TEST_SUITE_P(Table, SdlWindowEvents,
                         testing::Values(WindowCase{SDL_QUIT, 0, Effect::Quit},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, Effect::Quit},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, Effect::Redraw},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, Effect::Redraw},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, Effect::None},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, Effect::Suspend},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, Effect::Suspend},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, Effect::Resume},
                                         WindowCase{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, Effect::Resume},
                                         WindowCase{SDL_APP_WILLENTERBACKGROUND, 0, Effect::Background},
                                         WindowCase{SDL_APP_DIDENTERFOREGROUND, 0, Effect::Resume},
                                         WindowCase{SDL_RENDER_DEVICE_RESET, 0, Effect::DeviceReset}));

struct KeyCase {
  SDL_Keycode sdl;
  Key key;
};

class SdlKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeys, MapToEngineKeys) { EXPECT_EQ(engine::keyFromSdl(GetParam().sdl), GetParam().key); }

// Several SDL keys may share one engine key: Return and the keypad's Enter, the left and right
// Alt, and Escape with SDLK_AC_BACK, which is how SDL reports Android's back button. For the
// letters, digits and function keys, the rows test the ends of each range.
INSTANTIATE_TEST_SUITE_P(Table, SdlKeys,
                         testing::Values(KeyCase{SDLK_SPACE, Key::Space}, KeyCase{SDLK_ESCAPE, Key::Escape},
                                         KeyCase{SDLK_RETURN, Key::Enter}, KeyCase{SDLK_KP_ENTER, Key::Enter},
                                         KeyCase{SDLK_LEFT, Key::Left}, KeyCase{SDLK_DOWN, Key::Down},
                                         KeyCase{SDLK_F1, Key::F1}, KeyCase{SDLK_F12, Key::F12},
                                         KeyCase{SDLK_a, Key::A}, KeyCase{SDLK_z, Key::Z}, KeyCase{SDLK_0, Key::Num0},
                                         KeyCase{SDLK_9, Key::Num9}, KeyCase{SDLK_LALT, Key::Alt},
                                         KeyCase{SDLK_RALT, Key::Alt}, KeyCase{SDLK_AC_BACK, Key::Escape}));

}  // namespace
