# Puts the game's content into an Android package's assets: every file of CONTENT (links
# followed) is copied to ASSETS/content with the same relative path, and ASSETS/content.list
# lists them, one relative path a line in sorted order. The list is made from the folder on each
# build, so the package holds exactly the content that is there, and nothing kept by hand.
#
#   cmake -DCONTENT=content -DASSETS=build/generated/adventure-assets -P android/content_assets.cmake
foreach(var CONTENT ASSETS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "content_assets.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS ${CONTENT}/game.json)
  message(FATAL_ERROR "${CONTENT}/game.json: no content folder there")
endif()

file(REMOVE_RECURSE ${ASSETS}/content)
file(GLOB_RECURSE files RELATIVE ${CONTENT} FOLLOW_SYMLINKS LIST_DIRECTORIES false ${CONTENT}/*)
list(SORT files)
set(list "")
foreach(file ${files})
  get_filename_component(folder ${ASSETS}/content/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${CONTENT}/${file} ${ASSETS}/content/${file} ONLY_IF_DIFFERENT)
  string(APPEND list "${file}\n")
endforeach()
file(WRITE ${ASSETS}/content.list "${list}")
list(LENGTH files count)
message("${count} content files in ${ASSETS}/content")
