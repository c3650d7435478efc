# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM with ARGS (separated by commas) without any display and checks its exit status and that
# its output (standard output and error together) matches EXPECTED.
#   cmake -DPROGRAM=... -DARGS=... -DSTATUS=... -DEXPECTED=... -P check_command_line.cmake
set(ENV{QT_QPA_PLATFORM} xcb)
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{LANGUAGE} en)
set(ENV{LC_ALL} C)
string(REPLACE "," ";" ARGS "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out TIMEOUT 20)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "status ${status}, expected ${STATUS}; output:\n${out}")
endif()
if(NOT out MATCHES "${EXPECTED}")
  message(FATAL_ERROR "output does not match '${EXPECTED}':\n${out}")
endif()
