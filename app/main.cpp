#include <SDL_main.h>

#include "app/runner.h"
#ifdef __ANDROID__
#include "engine/platform/sdl/sdl_services.h"
#endif

// SDL's entry point: where a program starts elsewhere (Android's activity), SDL_main.h renames
// this function SDL_main, which SDL calls; on the desktop it stays main and SDL is not loaded
// until a window run loads the window module.
int main(int argc, char* argv[]) {
#ifdef __ANDROID__
  engine::useSdlServices();
#endif
  return runner::runCommandLine(argc - 1, argv + 1);
}
