# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built tool on a fixture input and compares its exit status, standard output and,
# when a golden file is given, standard error.
#   -DLAB=tool -DARGS=a|b|c -DINPUT=file -DSTATUS=n -DOUT=golden [-DERR=golden]
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${LAB} ${args}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(SEND_ERROR "exit status ${status}, expected ${STATUS}\nstderr:\n${err}")
endif()
file(READ ${OUT} expectedOut)
if(NOT out STREQUAL expectedOut)
  message(SEND_ERROR "standard output differs from ${OUT}; it was:\n${out}")
endif()
if(DEFINED ERR)
  file(READ ${ERR} expectedErr)
  if(NOT err STREQUAL expectedErr)
    message(SEND_ERROR "standard error differs from ${ERR}; it was:\n${err}")
  endif()
endif()
