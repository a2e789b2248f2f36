# The generated author documents, run as ctest scripts:
#   -DMODE=fresh    docs/reference.md and docs/scene.schema.json are what the runner generates now
#   -DMODE=validate every content file under FOLDERS validates against the generated schema
# RUNNER is the adventure executable, SOURCE the repository, WORK a scratch folder.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${RUNNER} --schema OUTPUT_FILE ${WORK}/scene.schema.json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "adventure --schema failed (${status})")
endif()

if(MODE STREQUAL "fresh")
  execute_process(COMMAND ${RUNNER} --reference OUTPUT_FILE ${WORK}/reference.md RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "adventure --reference failed (${status})")
  endif()
  foreach(pair "reference.md;--reference" "scene.schema.json;--schema")
    list(GET pair 0 name)
    list(GET pair 1 option)
    file(READ ${WORK}/${name} generated)
    file(READ ${SOURCE}/docs/${name} committed)
    if(NOT generated STREQUAL committed)
      message(FATAL_ERROR "docs/${name} is stale: run `build/adventure ${option} > docs/${name}` and commit it")
    endif()
  endforeach()
elseif(MODE STREQUAL "validate")
  execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/validate_content.py ${WORK}/scene.schema.json ${FOLDERS}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "content files do not validate against the generated schema")
  endif()
endif()
