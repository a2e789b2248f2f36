#pragma once

#include <cstdint>

#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// The target of a language control: its bound operation switches the current language.
class ChangeView : public engine::Component {
 public:
  /// The language number last chosen through it.
  int32_t value = 0;

  /// Makes language `value` (0 Chinese, 1 English) the current one and remembers it. Another
  /// number would leave every later lookup without a language: it is refused with one error
  /// line naming it, and the current language stays.
  void OnChangeLanguage(int value);
};

/// Makes `ChangeView` placeable in scene files, with `OnChangeLanguage` bindable.
void registerChangeView(engine::Registry& reg);
