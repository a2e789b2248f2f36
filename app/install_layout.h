#pragma once

#include <filesystem>
#include <string>

namespace runner {

// Where the runner finds its own files. Everything is found from the executable's own place,
// never through a path of the build machine, so an installed copy works wherever its prefix is
// (and after the prefix is moved): in the build tree the files sit beside the executable, in an
// installed tree under the prefix's lib and share folders.

/// The folder of the running executable; empty, with one line in `error`, when the system
/// cannot say.
std::filesystem::path executableFolder(std::string& error);

/// The built-in content: `content` beside the executable when it is there (the build tree's link
/// to the source folder), else PREFIX/share/adventure/content for a runner in PREFIX/bin.
std::filesystem::path builtInContentDir();

/// The window module's file: beside the executable in the build tree, PREFIX/lib/adventure when
/// installed. Empty, with one line in `error`, when the executable's folder is unknown.
std::filesystem::path windowModulePath(std::string& error);

}  // namespace runner
