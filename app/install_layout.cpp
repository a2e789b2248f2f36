#include "app/install_layout.h"

#include <system_error>

#include "app/window_module.h"

namespace runner {
namespace {

// The installed tree relative to the installed executable's folder, as the build's install
// directories set them (ADVENTURE_SHARE_FROM_BIN, ADVENTURE_LIB_FROM_BIN).
constexpr const char* kInstalledShare = ADVENTURE_SHARE_FROM_BIN;
constexpr const char* kInstalledLib = ADVENTURE_LIB_FROM_BIN;

// The build tree's place beside the executable when it exists, else the installed place when
// that exists; else the place beside, for the error line.
std::filesystem::path besideElseInstalled(const std::filesystem::path& folder, const std::filesystem::path& beside,
                                          const std::filesystem::path& installed) {
  std::error_code ignored;
  if (std::filesystem::exists(folder / beside, ignored)) return folder / beside;
  const std::filesystem::path candidate = (folder / installed).lexically_normal();
  return std::filesystem::exists(candidate, ignored) ? candidate : folder / beside;
}

}  // namespace

std::filesystem::path executableFolder(std::string& error) {
  std::error_code failed;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    error = "The runner's own path is unknown (" + failed.message() + ")";
    return {};
  }
  return executable.parent_path();
}

std::filesystem::path builtInContentDir() {
  std::string ignored;
  const std::filesystem::path folder = executableFolder(ignored);
  if (folder.empty()) return "content";
  return besideElseInstalled(folder, "content", std::filesystem::path(kInstalledShare) / "content");
}

std::filesystem::path windowModulePath(std::string& error) {
  const std::filesystem::path folder = executableFolder(error);
  if (folder.empty()) return {};
  return besideElseInstalled(folder, kWindowModuleFile, std::filesystem::path(kInstalledLib) / kWindowModuleFile);
}

}  // namespace runner
