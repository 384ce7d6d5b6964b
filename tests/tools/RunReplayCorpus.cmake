# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the replay corpus and plays every script of it through the built tool, comparing the
# exit status, standard output and standard error with the answers recorded beside the script.
# Every difference is listed, so one run shows how far a change reaches.
#   -DLAB=tool -DCORPUS=archive -DWORK=folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(ARCHIVE_EXTRACT INPUT ${CORPUS} DESTINATION ${WORK})
set(dir ${WORK}/replay-corpus)
file(STRINGS ${dir}/index.txt entries)
list(LENGTH entries total)
if(total EQUAL 0)
  message(FATAL_ERROR "the corpus at ${CORPUS} lists no scripts")
endif()
set(failed 0)
foreach(entry IN LISTS entries)
  string(REPLACE " " ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 seed)
  list(GET fields 2 status)
  execute_process(COMMAND ${LAB} replay --seed ${seed}
                  INPUT_FILE ${dir}/${name}.txt
                  OUTPUT_VARIABLE out
                  ERROR_VARIABLE err
                  RESULT_VARIABLE actual)
  file(READ ${dir}/${name}.out expectedOut)
  file(READ ${dir}/${name}.err expectedErr)
  set(why)
  if(NOT actual STREQUAL status)
    string(APPEND why " exit status ${actual}, recorded ${status};")
  endif()
  if(NOT out STREQUAL expectedOut)
    file(WRITE ${dir}/${name}.actual.out "${out}")
    string(APPEND why " standard output differs (see ${name}.actual.out);")
  endif()
  if(NOT err STREQUAL expectedErr)
    string(APPEND why " standard error differs: ${err};")
  endif()
  if(why)
    math(EXPR failed "${failed} + 1")
    message(SEND_ERROR "${name}:${why}")
  endif()
endforeach()
if(failed GREATER 0)
  message(SEND_ERROR "${failed} of ${total} corpus scripts differ; the files are in ${dir}")
endif()
