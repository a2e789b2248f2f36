#pragma once

#include <theora/theoradec.h>

#include <string>

namespace engine {

/// The Theora decoder's functions, taken from its shared library the first time a video is
/// opened. A run that shows no video never maps the library, nor the drawing and window-system
/// libraries the system's build of it brings along, which would cost every start. Where the
/// decoder is built into the program (Android), they are its own functions.
struct TheoraLibrary {
  decltype(&th_info_init) infoInit;
  decltype(&th_info_clear) infoClear;
  decltype(&th_comment_init) commentInit;
  decltype(&th_comment_clear) commentClear;
  decltype(&th_setup_free) setupFree;
  decltype(&th_decode_headerin) decodeHeaderin;
  decltype(&th_decode_alloc) decodeAlloc;
  decltype(&th_decode_free) decodeFree;
  decltype(&th_decode_packetin) decodePacketin;
  decltype(&th_decode_ycbcr_out) decodeYcbcrOut;

  /// The functions, loaded once for the whole run (safe from any thread); null with `error` set
  /// to one line when the library or one of its functions cannot be found.
  static const TheoraLibrary* get(std::string& error);
};

}  // namespace engine
