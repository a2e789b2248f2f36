# Runs the content checker on one content folder and compares its verdict with what the folder
# expects. A folder without a check.expect file must be clean (exit status 0). A deliberately
# broken one lists in check.expect every line the checker must print (its summary line included,
# to pin the count) and may say `exit: 2` (content that cannot be read); otherwise the status
# must be 1. Lines starting with # are comments.
#
#   cmake -DRUNNER=path/to/adventure -DDIR=content/folder -P tests/check/run_check.cmake
foreach(var RUNNER DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_check.cmake needs -D${var}=...")
  endif()
endforeach()

# Run inside the folder, so that the lines name files as the folder's own paths.
execute_process(COMMAND ${RUNNER} --check --content . WORKING_DIRECTORY ${DIR}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\n" ";" printed "${output}")

set(expected_status 0)
set(expected_lines "")
if(EXISTS ${DIR}/check.expect)
  set(expected_status 1)
  file(STRINGS ${DIR}/check.expect expect_lines ENCODING UTF-8)
  foreach(line IN LISTS expect_lines)
    if(line MATCHES "^exit: *([0-9]+)$")
      set(expected_status ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "^#" AND NOT line STREQUAL "")
      list(APPEND expected_lines "${line}")
    endif()
  endforeach()
endif()

set(problems "")
if(NOT status EQUAL expected_status)
  string(APPEND problems "exit status ${status}, expected ${expected_status}\n")
endif()
foreach(line IN LISTS expected_lines)
  list(FIND printed "${line}" found)
  if(found EQUAL -1)
    string(APPEND problems "missing line: ${line}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${DIR}:\n${problems}the checker printed:\n${output}${errors}")
endif()
