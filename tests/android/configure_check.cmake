# Configures the Android app's native build (android/app/jni) with a stub toolchain and stub
# source trees of the libraries, and fails unless the configuration and generation succeed and
# the build makes libmain.so from the game's sources and the shared libraries the activity
# loads. The stubs define the targets each real tree defines and hold the files the build
# compiles from them, empty: what is checked is the build's own CMake.
#
#   cmake -DSOURCE=repository -DWORK=folder -P tests/android/configure_check.cmake
foreach(var SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "configure_check.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
set(stubs ${WORK}/stubs)

function(stub_tree name cmake_text)
  file(WRITE ${stubs}/${name}/stub.c "")
  file(WRITE ${stubs}/${name}/CMakeLists.txt "${cmake_text}\n")
endfunction()
stub_tree(SDL2 "add_library(SDL2 SHARED stub.c)")
stub_tree(SDL2_mixer "add_library(SDL2_mixer SHARED stub.c)")
stub_tree(freetype "add_library(freetype STATIC stub.c)")
stub_tree(libpng "add_library(png_static STATIC stub.c)")
stub_tree(json "add_library(nlohmann_json INTERFACE)\nadd_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)")
# The decoders are compiled from their sources by name: the stubs hold those files.
file(WRITE ${stubs}/simdjson/singleheader/simdjson.cpp "")
foreach(file src/bitwise.c src/framing.c)
  file(WRITE ${stubs}/ogg/${file} "")
endforeach()
file(MAKE_DIRECTORY ${stubs}/ogg/include ${stubs}/vorbis/include ${stubs}/theora/include)
foreach(part mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0 mapping0
             registry codebook sharedbook lookup bitrate vorbisfile)
  file(WRITE ${stubs}/vorbis/lib/${part}.c "")
endforeach()
foreach(part apiwrapper bitpack decapiwrapper decinfo decode dequant fragment huffdec idct info internal quant state)
  file(WRITE ${stubs}/theora/lib/${part}.c "")
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/android/app/jni -B ${WORK}/build -G Ninja
          -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/tests/android/stub_toolchain.cmake
          -DSDL2_SOURCE=${stubs}/SDL2 -DSDL2_MIXER_SOURCE=${stubs}/SDL2_mixer -DFREETYPE_SOURCE=${stubs}/freetype
          -DLIBPNG_SOURCE=${stubs}/libpng -DOGG_SOURCE=${stubs}/ogg -DVORBIS_SOURCE=${stubs}/vorbis
          -DTHEORA_SOURCE=${stubs}/theora -DJSON_SOURCE=${stubs}/json -DSIMDJSON_SOURCE=${stubs}/simdjson
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The Android build's configuration failed (${status}):\n${out}\n${err}")
endif()
file(READ ${WORK}/build/build.ninja rules)
if(NOT rules MATCHES "libmain\\.so")
  message(FATAL_ERROR "The Android build configures but makes no libmain.so")
endif()
foreach(target adventure adventure_window unit_tests)
  if(rules MATCHES "build ${target}:")
    message(FATAL_ERROR "The Android build makes the desktop's ${target}")
  endif()
endforeach()
# libmain.so holds the game whole: SDL's entry point, the SDL platform and the runner over the
# game and the engine.
string(REGEX MATCH "build [^ :]*libmain\\.so: [^\n]*" main_rule "${rules}")
file(GLOB sdl_sources RELATIVE ${SOURCE} ${SOURCE}/engine/platform/sdl/*.cpp)
foreach(input app/main.cpp ${sdl_sources})
  if(NOT main_rule MATCHES "/${input}\\.o")
    message(FATAL_ERROR "libmain.so is not built from ${input}")
  endif()
endforeach()
foreach(library runner game engine)
  if(NOT main_rule MATCHES "lib${library}\\.a")
    message(FATAL_ERROR "libmain.so does not link the ${library} library")
  endif()
endforeach()

# SDL's activity loads the libraries AdventureActivity names, in that order, and nothing else:
# they must be the shared libraries the build makes, the game's last.
file(READ ${SOURCE}/android/app/src/main/java/org/adventure/game/AdventureActivity.java activity)
string(REGEX MATCH "new String\\[\\] *{([^}]*)}" named "${activity}")
string(REGEX MATCHALL "\"[^\"]+\"" loaded "${CMAKE_MATCH_1}")
list(TRANSFORM loaded REPLACE "\"" "")
string(REGEX MATCHALL "build [^ :]*\\.so:" shared "${rules}")
list(TRANSFORM shared REPLACE "^build ([^ :]*/)?lib([^/ :]*)\\.so:$" "\\2")
list(REMOVE_DUPLICATES shared)
list(SORT shared)
set(sorted_loaded ${loaded})
list(SORT sorted_loaded)
list(GET loaded -1 last)
if(NOT sorted_loaded STREQUAL shared OR NOT last STREQUAL "main")
  message(FATAL_ERROR "AdventureActivity loads ${loaded}; the build makes the shared libraries ${shared}")
endif()
message("The Android build configures and makes libmain.so")
