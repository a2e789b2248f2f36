#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;

/// Shows the frames of a run whose steps someone else drives (a script stepping the window with
/// the fixed step): it is told before and after every frame step.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;

  /// Before a step: takes the window's own events (close, resize) and sets the screen size.
  virtual void beforeStep(Engine& engine) = 0;
  /// After a step: shows the draw list the step built.
  virtual void afterStep(Engine& engine) = 0;
  /// Saves the frame of the last step as a PNG file; false with one line in `error`.
  virtual bool screenshot(Engine& engine, const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace engine
