# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the repository deviates from .clang-format; lists the files that do.
#   -DCLANG_FORMAT=program -DSOURCE_DIR=folder
# The files are found when the test runs, so a file added anywhere is checked too; build folders
# are left out.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER files EXCLUDE REGEX "^(build[^/]*|out|\\.git)/")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()
set(deviating)
foreach(file IN LISTS files)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${file}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    list(APPEND deviating ${file})
  endif()
endforeach()
if(deviating)
  list(JOIN deviating "\n  " listed)
  message(FATAL_ERROR "not formatted as .clang-format says (clang-format -i FILE):\n  ${listed}")
endif()
message(STATUS "${count} files formatted as .clang-format says")
