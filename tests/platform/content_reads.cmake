# Fails when code outside the content reader opens files itself: every read of content goes
# through `engine::contentFiles()`, so that the phone, whose content is in its app package, reads
# it all. The files listed below open files for what is not content, each for the reason given.
#
#   cmake -DSOURCE=repository -P tests/platform/content_reads.cmake
if(NOT DEFINED SOURCE)
  message(FATAL_ERROR "content_reads.cmake needs -DSOURCE=...")
endif()

set(allowed
  engine/assets/file_bytes.h            # the disk's reader itself
  engine/assets/file_bytes.cpp
  engine/platform/content_files.cpp     # the desktop's content reader, over the disk's reader
  engine/platform/sdl/sdl_services.cpp  # the SDL content reader (the app package on the phone)
  engine/platform/durable_file.cpp      # writes into the data folder
  engine/platform/window_settings.cpp   # the settings file in the data folder
  engine/debug/dump_fields.cpp          # whether a save exists, in the data folder
  game/flow/save_load_manager.cpp       # the save, in the data folder
  app/runner.cpp                        # the script named on the command line
  app/interpreter.cpp                   # expect-save reads the save
  app/crash_report.cpp                  # writes the log file in the data folder
  app/install_layout.cpp                # finds the installation beside the executable
  app/quiet_standard_error.cpp          # /dev/null, for the libraries' start-up noise
  app/check/checked_content.cpp         # the desktop's content checker names files in its report
)
# Ways into a file that bypass the reader: the disk's reader, streams, C and POSIX opens, the
# libraries' own openers, and tests of a file's presence.
set(opens "readFileBytes\\(|ifstream|fopen\\(|(^|[ (=!])::open\\(|FT_New_Face|png_init_io|SDL_RWFromFile|padded_string::load|ov_fopen|Mix_Load|is_regular_file\\(|filesystem::exists\\(|fs::exists\\(|std::filesystem::status\\(")

file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/engine/*.cpp ${SOURCE}/engine/*.h ${SOURCE}/game/*.cpp
     ${SOURCE}/game/*.h ${SOURCE}/app/*.cpp ${SOURCE}/app/*.h)
set(found "")
foreach(source ${sources})
  list(FIND allowed ${source} listed)
  if(NOT listed EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SOURCE}/${source} lines REGEX "${opens}")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "These lines open files without the content reader (engine::contentFiles()):${found}")
endif()
list(LENGTH sources count)
message("${count} files checked: content is read through the content reader only")
