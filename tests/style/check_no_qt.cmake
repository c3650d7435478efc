# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Fails when a source in FOLDER includes a Qt header.
#   cmake -DFOLDER=<folder> -P check_no_qt.cmake
file(GLOB_RECURSE sources "${FOLDER}/*.h" "${FOLDER}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "no sources in ${FOLDER}")
endif()
foreach(source ${sources})
  file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(qt_includes)
    message(FATAL_ERROR "${source} includes Qt: ${qt_includes}")
  endif()
endforeach()
list(LENGTH sources count)
message(STATUS "${count} sources without Qt")
