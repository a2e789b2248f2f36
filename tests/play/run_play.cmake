# Runs one scripted playthrough with the real runner, headless, twice, and fails unless both runs
# end with status 0 and print exactly the same bytes (a playthrough must be reproducible).
#
#   cmake -DRUNNER=path/to/adventure -DSCRIPT=tests/play/NAME.script -DWORK=build/tests/play/NAME
#         -P tests/play/run_play.cmake
#
# The script names its content folder, relative to the repository, in a header line
# `# content: RELATIVE_DIR`; an optional `# lang: TAG` line sets the language (default en, so
# that the machine's locale does not change the outcome). Every run starts from an empty data
# folder WORK/data, unless a line `# data: keep-from NAME` asks for a copy of the data folder that
# the playthrough NAME.script left behind (a relaunch; tests/CMakeLists.txt runs NAME first). A
# line `# save: RELATIVE_FILE` makes each run end with a check that the save file the run left,
# WORK/data/SAVE/data.sav, equals that file of the repository byte for byte; a line
# `# dump: RELATIVE_FILE` checks that the last `dump` line the run printed equals the one line of
# that file. A line `# log: no errors` fails the run when the runner logs any error line.
foreach(var RUNNER SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_play.cmake needs -D${var}=...")
  endif()
endforeach()
get_filename_component(repo "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

file(STRINGS "${SCRIPT}" content_line REGEX "^# content: " LIMIT_COUNT 1)
if(NOT content_line)
  message(FATAL_ERROR "${SCRIPT}: no '# content: RELATIVE_DIR' line names the content folder")
endif()
string(REGEX REPLACE "^# content: *" "" content "${content_line}")
string(STRIP "${content}" content)
set(lang en)
file(STRINGS "${SCRIPT}" lang_line REGEX "^# lang: " LIMIT_COUNT 1)
if(lang_line)
  string(REGEX REPLACE "^# lang: *" "" lang "${lang_line}")
  string(STRIP "${lang}" lang)
endif()

set(keep_from "")
file(STRINGS "${SCRIPT}" data_line REGEX "^# data: keep-from " LIMIT_COUNT 1)
if(data_line)
  string(REGEX REPLACE "^# data: keep-from *" "" keep_from "${data_line}")
  string(STRIP "${keep_from}" keep_from)
  get_filename_component(play_root "${WORK}" DIRECTORY)
  set(keep_from "${play_root}/${keep_from}/data")
  if(NOT IS_DIRECTORY "${keep_from}")
    message(FATAL_ERROR "${SCRIPT}: ${keep_from} does not exist; run the playthrough it keeps data from first")
  endif()
endif()
set(expected_save "")
file(STRINGS "${SCRIPT}" save_line REGEX "^# save: " LIMIT_COUNT 1)
if(save_line)
  string(REGEX REPLACE "^# save: *" "" expected_save "${save_line}")
  string(STRIP "${expected_save}" expected_save)
  set(expected_save "${repo}/${expected_save}")
endif()

file(STRINGS "${SCRIPT}" no_errors REGEX "^# log: no errors" LIMIT_COUNT 1)

set(expected_dump "")
file(STRINGS "${SCRIPT}" dump_line REGEX "^# dump: " LIMIT_COUNT 1)
if(dump_line)
  string(REGEX REPLACE "^# dump: *" "" dump_file "${dump_line}")
  string(STRIP "${dump_file}" dump_file)
  file(READ "${repo}/${dump_file}" expected_dump)
  string(STRIP "${expected_dump}" expected_dump)
endif()

foreach(run 1 2)
  file(REMOVE_RECURSE "${WORK}/data")
  file(MAKE_DIRECTORY "${WORK}")
  if(keep_from)
    file(COPY "${keep_from}/" DESTINATION "${WORK}/data")
  endif()
  execute_process(
    COMMAND "${RUNNER}" --headless --content "${repo}/${content}" --data-dir "${WORK}/data" --lang "${lang}"
            --script "${SCRIPT}"
    WORKING_DIRECTORY "${WORK}"
    OUTPUT_FILE "${WORK}/run${run}.txt"
    ERROR_FILE "${WORK}/run${run}.stderr.txt"
    RESULT_VARIABLE status)
  file(READ "${WORK}/run${run}.txt" output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} ended with status ${status}:\n${output}")
  endif()
  if(no_errors)
    string(REGEX MATCH "(^|\n)\\[(error|fatal)\\][^\n]*" logged_error "${output}")
    if(logged_error)
      message(FATAL_ERROR "run ${run} of ${SCRIPT} logged an error line:${logged_error}")
    endif()
  endif()
  if(dump_line)
    string(FIND "${output}" "{\"dump\":" dump_start REVERSE)
    if(dump_start EQUAL -1)
      message(FATAL_ERROR "run ${run} of ${SCRIPT} printed no dump line, expected the one of ${dump_file}")
    endif()
    string(SUBSTRING "${output}" ${dump_start} -1 last_dump)
    string(FIND "${last_dump}" "\n" dump_end)
    string(SUBSTRING "${last_dump}" 0 ${dump_end} last_dump)
    if(NOT last_dump STREQUAL expected_dump)
      message(FATAL_ERROR "run ${run} of ${SCRIPT}: the last dump line differs from ${dump_file}:\n${last_dump}\n"
                          "expected:\n${expected_dump}")
    endif()
  endif()
  if(expected_save)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/data/SAVE/data.sav" "${expected_save}"
                    RESULT_VARIABLE different)
    if(different)
      message(FATAL_ERROR "run ${run} of ${SCRIPT}: ${WORK}/data/SAVE/data.sav differs from ${expected_save}")
    endif()
  endif()
endforeach()

file(READ "${WORK}/run1.txt" first)
file(READ "${WORK}/run2.txt" second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of ${SCRIPT} printed different output; compare ${WORK}/run1.txt and "
                      "${WORK}/run2.txt")
endif()
message(STATUS "${SCRIPT}: status 0, both runs identical:\n${first}")
