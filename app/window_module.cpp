#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "app/install_layout.h"

#ifdef __ANDROID__
// The phone's app is one library with the window module linked in.
extern "C" engine::WindowBackend* adventureWindowBackend();
#endif

namespace runner {

engine::WindowBackend* loadWindowBackend(std::string& error) {
#ifdef __ANDROID__
  (void)error;
  return adventureWindowBackend();
#else
  const std::filesystem::path module = windowModulePath(error);
  if (module.empty()) {
    error = "Cannot find the window module: " + error;
    return nullptr;
  }
  // RTLD_NODELETE keeps the code mapped for the process's life: the window, its sound device
  // and SDL's own threads and exit handlers all point into it.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    error = "Cannot load the window module \"" + module.string() + "\": " + dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<engine::WindowBackendEntry>(dlsym(handle, engine::kWindowBackendEntry));
  if (!entry) {
    error = "The window module \"" + module.string() + "\" has no entry point " + engine::kWindowBackendEntry;
    dlclose(handle);
    return nullptr;
  }
  return entry();
#endif
}

}  // namespace runner
