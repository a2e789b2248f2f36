#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace runner {

engine::WindowBackend* loadWindowBackend(std::string& error) {
  std::error_code failed;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    error = "Cannot find the window module: the runner's own path is unknown (" + failed.message() + ")";
    return nullptr;
  }
  const std::filesystem::path module = executable.parent_path() / kWindowModuleFile;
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
}

}  // namespace runner
