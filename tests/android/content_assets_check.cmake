# Runs the Android build's content step (android/content_assets.cmake) on the game's content and
# fails unless the assets hold every content file byte for byte and the list names exactly them.
#
#   cmake -DSOURCE=repository -DWORK=folder -P tests/android/content_assets_check.cmake
foreach(var SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "content_assets_check.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
# A file left from an earlier build must not stay in the package.
file(WRITE ${WORK}/content/stale.txt "gone")
execute_process(COMMAND ${CMAKE_COMMAND} -DCONTENT=${SOURCE}/content -DASSETS=${WORK}
                        -P ${SOURCE}/android/content_assets.cmake RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The content step failed:\n${err}")
endif()

file(GLOB_RECURSE expected RELATIVE ${SOURCE}/content FOLLOW_SYMLINKS LIST_DIRECTORIES false ${SOURCE}/content/*)
file(GLOB_RECURSE packaged RELATIVE ${WORK}/content LIST_DIRECTORIES false ${WORK}/content/*)
list(SORT expected)
list(SORT packaged)
if(NOT expected STREQUAL packaged)
  message(FATAL_ERROR "The assets differ from the content folder:\n content: ${expected}\n assets: ${packaged}")
endif()
file(STRINGS ${WORK}/content.list listed)
if(NOT listed STREQUAL expected)
  message(FATAL_ERROR "content.list does not name exactly the content's files")
endif()
foreach(file ${expected})
  file(SHA256 ${SOURCE}/content/${file} want)
  file(SHA256 ${WORK}/content/${file} got)
  if(NOT want STREQUAL got)
    message(FATAL_ERROR "assets/content/${file} differs from content/${file}")
  endif()
endforeach()
list(LENGTH expected count)
message("${count} content files packaged and listed")
