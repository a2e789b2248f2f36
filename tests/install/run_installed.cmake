# Installs the build into a scratch prefix, moves the prefix, and plays the installed runner:
# it must find its content and window module from its own place, not from the build machine's
# paths, with the desktop entry and icon installed beside them.
#
#   cmake -DBUILD=build -DWORK=build/tests/install -P tests/install/run_installed.cmake
foreach(var BUILD WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_installed.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/installed
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()
# A moved prefix still works: nothing in it points back to where it was installed.
file(RENAME ${WORK}/installed ${WORK}/moved)
set(prefix ${WORK}/moved)

foreach(file bin/adventure lib/adventure/libadventure_window.so share/applications/adventure.desktop
             share/icons/hicolor/256x256/apps/adventure.png share/doc/adventure/LICENSE
             share/adventure/content/fonts/LICENSE-NotoSansCJK.txt)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

# The built-in content is the game once content/ has its game.json, the sandbox until then.
set(content ${prefix}/share/adventure/content)
if(NOT EXISTS ${content}/game.json)
  set(content ${content}/sandbox)
endif()
file(READ ${content}/game.json game)
string(JSON first_scene GET "${game}" scenes 0)
file(WRITE ${WORK}/play.script "frames 1\nexpect-dump activeScene \"${first_scene}\"\n")
execute_process(COMMAND ${prefix}/bin/adventure --headless --script ${WORK}/play.script --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed runner did not play its content (status ${status}):\n${output}")
endif()

# Without a display the window cannot open; the line saying so comes from the window module,
# so the installed runner found and loaded it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        ${prefix}/bin/adventure --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT output MATCHES "No display for the window")
  message(FATAL_ERROR "the installed runner did not load its window module (status ${status}):\n${output}")
endif()
message(STATUS "the installed runner played ${first_scene} and loaded its window module")
