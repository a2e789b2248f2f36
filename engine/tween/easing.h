#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Shape of a tween's progress over time. Scene content names them as written here
/// ("OutQuad", "InOutSine", …).
enum class Ease : unsigned char {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The easing a tween gets unless it names one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t`; 0 and below give exactly 0, 1 and above exactly 1
/// (back easings overshoot in between).
float evaluate(Ease ease, float t);

/// The easing called `name`, or nothing for a name that is not one of them.
std::optional<Ease> easeFromName(std::string_view name);

/// The name scene content uses for `ease`.
std::string_view easeName(Ease ease);

}  // namespace engine
