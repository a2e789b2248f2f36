/*
 * Button and key calls between steps set raw and pending members, which beginFrame copies into the
 * members the game reads before clearing the pending ones; a constant table links keys to their
 * names.
 */
#include "engine/platform/input.h"

#include <array>
#include <string>

namespace engine {
namespace {
// Indexed by the value of Key, so the order must match the enum: "f1" and Key::F1 are both 9.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "space", "escape", "enter", "backspace", "tab", "left", "right", "up", "down", "f1", "f2", "f3", "f4", "f5", "f6",
    "f7",    "f8",     "f9",    "f10",       "f11", "f12",  "a",     "b",  "c",    "d",  "e",  "f",  "g",  "h",  "i",
    "j",     "k",      "l",     "m",         "n",   "o",    "p",     "q",  "r",    "s",  "t",  "u",  "v",  "w",  "x",
    "y",     "z",      "0",     "1",         "2",   "3",    "4",     "5",  "6",    "7",  "8",  "9",  "alt"};
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

void Input::buttonDown() {
  rawHeld_ = true;
  pendingPress_ = true;
}

void Input::buttonUp() {
  rawHeld_ = false;
  pendingRelease_ = true;
}

void Input::holdKey(Key key) {
  pendingKeys_.set(static_cast<size_t>(key));
  rawHeldKeys_.set(static_cast<size_t>(key));
}

void Input::beginFrame() {
  pressed_ = pendingPress_;
  released_ = pendingRelease_;
  held_ = rawHeld_;
  keys_ = pendingKeys_;
  heldKeys_ = rawHeldKeys_;
  // The raw held state stays, so a button held over three steps is pressed in the first only.
  pendingPress_ = pendingRelease_ = false;
  pendingKeys_.reset();
}

}  // namespace engine
