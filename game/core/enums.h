#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The items the player can carry; `None` is also the cursor's value when nothing is held.
enum class ItemName : int32_t { None, Heart, BoxKey, BoxButtom, HiddenKey, RabbitBox, handuse };

/// Whether the player may move between scenes.
enum class GameState : int32_t { Pause, GamePlay };

/// The mini-games that have a data record of their own.
enum class GameName : int32_t { None, GameClocklock, GameBookS, GameSnake };

/// The colours of the books of the book shelf puzzle.
enum class BookName : int32_t { None, Bred, Bblack, Bpurple, Byellow, Bgreen, Bempty };

/// The value names of each enumeration, indexed by value: the one list that registration, the
/// save file and traces share.
template <typename E>
constexpr auto enumNames();
template <>
constexpr auto enumNames<ItemName>() {
  return std::array<std::string_view, 7>{"None", "Heart", "BoxKey", "BoxButtom", "HiddenKey", "RabbitBox", "handuse"};
}
template <>
constexpr auto enumNames<GameState>() {
  return std::array<std::string_view, 2>{"Pause", "GamePlay"};
}
template <>
constexpr auto enumNames<GameName>() {
  return std::array<std::string_view, 4>{"None", "GameClocklock", "GameBookS", "GameSnake"};
}
template <>
constexpr auto enumNames<BookName>() {
  return std::array<std::string_view, 7>{"None", "Bred", "Bblack", "Bpurple", "Byellow", "Bgreen", "Bempty"};
}

/// The name of a value ("" for a value outside the enumeration).
template <typename E>
constexpr std::string_view enumName(E value) {
  constexpr auto names = enumNames<E>();
  const auto i = static_cast<size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}
