# The libraries under the game, built from the porter's source trees for the ABI being built,
# under the names the game's CMakeLists.txt links on the desktop (where they come from the
# system): PkgConfig::SDL2, PkgConfig::SDL2_MIXER, Freetype::Freetype, PNG::PNG,
# PkgConfig::VORBISFILE, PkgConfig::THEORADEC, PkgConfig::SIMDJSON and nlohmann_json::nlohmann_json.

# SDL and SDL_mixer are shared libraries of their own, loaded by the activity before the game.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SDL2_SOURCE} sdl2)
# The engine decodes its sounds itself and gives the mixer samples: the mixer needs no codec.
foreach(codec CMD FLAC GME MOD MIDI MP3 OPUS VORBIS WAVPACK)
  set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_INSTALL OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS ON)
add_subdirectory(${SDL2_MIXER_SOURCE} sdl2_mixer)
set(BUILD_SHARED_LIBS OFF)
add_library(PkgConfig::SDL2 ALIAS SDL2)
add_library(PkgConfig::SDL2_MIXER ALIAS SDL2_mixer)

# FreeType opens the fonts from memory: no compression or shaping libraries.
foreach(part ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${part} ON CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${FREETYPE_SOURCE} freetype)
add_library(Freetype::Freetype ALIAS freetype)

# libpng over the NDK's zlib.
set(PNG_SHARED OFF CACHE BOOL "" FORCE)
set(PNG_STATIC ON CACHE BOOL "" FORCE)
set(PNG_TESTS OFF CACHE BOOL "" FORCE)
set(PNG_EXECUTABLES OFF CACHE BOOL "" FORCE)
set(PNG_ARM_NEON off CACHE STRING "" FORCE)
add_subdirectory(${LIBPNG_SOURCE} libpng)
add_library(adventure_png INTERFACE)
target_link_libraries(adventure_png INTERFACE png_static)
target_include_directories(adventure_png INTERFACE ${LIBPNG_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/libpng)
add_library(PNG::PNG ALIAS adventure_png)

# Ogg, Vorbis and Theora's decoder, compiled from their sources: the game only decodes.
set(ogg_types ${CMAKE_CURRENT_BINARY_DIR}/ogg/include/ogg/config_types.h)
file(WRITE ${ogg_types}.new "#ifndef __CONFIG_TYPES_H__\n#define __CONFIG_TYPES_H__\n#include <stdint.h>\n"
  "typedef int16_t ogg_int16_t;\ntypedef uint16_t ogg_uint16_t;\ntypedef int32_t ogg_int32_t;\n"
  "typedef uint32_t ogg_uint32_t;\ntypedef int64_t ogg_int64_t;\ntypedef uint64_t ogg_uint64_t;\n#endif\n")
configure_file(${ogg_types}.new ${ogg_types} COPYONLY)
add_library(adventure_ogg STATIC ${OGG_SOURCE}/src/bitwise.c ${OGG_SOURCE}/src/framing.c)
target_include_directories(adventure_ogg PUBLIC ${OGG_SOURCE}/include ${CMAKE_CURRENT_BINARY_DIR}/ogg/include)

# A static library NAME over Ogg from the files SOURCE/lib/PART.c of the parts that follow, with
# SOURCE/include public and SOURCE/lib private, known to the game as ALIAS.
function(ogg_codec_library name alias source)
  set(parts ${ARGN})
  list(TRANSFORM parts PREPEND ${source}/lib/)
  list(TRANSFORM parts APPEND .c)
  add_library(${name} STATIC ${parts})
  target_include_directories(${name} PUBLIC ${source}/include PRIVATE ${source}/lib)
  target_link_libraries(${name} PUBLIC adventure_ogg)
  add_library(${alias} ALIAS ${name})
endfunction()

ogg_codec_library(adventure_vorbis PkgConfig::VORBISFILE ${VORBIS_SOURCE} mdct smallft block envelope window lsp lpc
                  analysis synthesis psy info floor1 floor0 res0 mapping0 registry codebook sharedbook lookup bitrate
                  vorbisfile)
ogg_codec_library(adventure_theora PkgConfig::THEORADEC ${THEORA_SOURCE} apiwrapper bitpack decapiwrapper decinfo
                  decode dequant fragment huffdec idct info internal quant state)

# The JSON library is headers only.
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
set(JSON_Install OFF CACHE BOOL "" FORCE)
add_subdirectory(${JSON_SOURCE} json)

# The content files' parser, compiled from the single-file form its source tree ships.
add_library(adventure_simdjson STATIC ${SIMDJSON_SOURCE}/singleheader/simdjson.cpp)
target_include_directories(adventure_simdjson PUBLIC ${SIMDJSON_SOURCE}/singleheader)
add_library(PkgConfig::SIMDJSON ALIAS adventure_simdjson)
