#include "engine/video/theora_library.h"

#ifndef ADVENTURE_THEORA_LINKED
#include <dlfcn.h>
#endif

namespace engine {
namespace {

struct Loaded {
  TheoraLibrary functions{};
  std::string error;
};

#ifdef ADVENTURE_THEORA_LINKED

// The decoder is built into the program (Android): its functions are simply taken.
Loaded load() {
  return {{&th_info_init, &th_info_clear, &th_comment_init, &th_comment_clear, &th_setup_free, &th_decode_headerin,
           &th_decode_alloc, &th_decode_free, &th_decode_packetin, &th_decode_ycbcr_out},
          {}};
}

#else

// The library's name as the system's loader knows it (its soname), so that only the run-time
// package is needed, not the development link.
constexpr const char* kLibrary = "libtheoradec.so.1";

template <typename Function>
bool take(void* library, const char* name, Function& out, std::string& error) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (!out) error = std::string("the video decoder ") + kLibrary + " has no function " + name;
  return out != nullptr;
}

Loaded load() {
  Loaded loaded;
  // Kept open for the rest of the run: decoders may live until the end.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    loaded.error =
        std::string("cannot load the video decoder ") + kLibrary + (reason ? std::string(": ") + reason : "");
    return loaded;
  }
  TheoraLibrary& f = loaded.functions;
  std::string& e = loaded.error;
  (void)(take(library, "th_info_init", f.infoInit, e) && take(library, "th_info_clear", f.infoClear, e) &&
         take(library, "th_comment_init", f.commentInit, e) && take(library, "th_comment_clear", f.commentClear, e) &&
         take(library, "th_setup_free", f.setupFree, e) && take(library, "th_decode_headerin", f.decodeHeaderin, e) &&
         take(library, "th_decode_alloc", f.decodeAlloc, e) && take(library, "th_decode_free", f.decodeFree, e) &&
         take(library, "th_decode_packetin", f.decodePacketin, e) &&
         take(library, "th_decode_ycbcr_out", f.decodeYcbcrOut, e));
  return loaded;
}

#endif

}  // namespace

const TheoraLibrary* TheoraLibrary::get(std::string& error) {
  // A function-local static is initialised once, by the first caller, while later ones wait.
  static const Loaded loaded = load();
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace engine
