#pragma once

#include <string>

#include "engine/platform/window_backend.h"

namespace runner {

/// The file name of the window module, which sits beside the runner's executable in the build
/// tree and in the installed tree's lib/adventure folder.
inline constexpr const char* kWindowModuleFile = "libadventure_window.so";

/// Loads the window module (the SDL backend and its libraries) from where `windowModulePath`
/// finds it. The module stays loaded until the process ends, so nothing it made can outlive
/// its code. Null with one line in `error` when it is missing or does not load. On Android the
/// module is linked into the app's one library and is only looked up.
engine::WindowBackend* loadWindowBackend(std::string& error);

}  // namespace runner
