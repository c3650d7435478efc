# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Fails when a translation file is behind its sources or not finished:
#   cmake -DLUPDATE=... -DTS=<file.ts> -DSOURCES=<folders;...> -DOPTIONS=<lupdate options>
#         -DWORK=<scratch folder> -P check_ts.cmake
# lupdate runs on a copy, so the committed file is never touched; a string added, changed or
# removed in the sources makes the copy differ.
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -silent ${OPTIONS} ${SOURCES} -ts "${copy}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${name}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TS}" "${copy}" RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${TS}" "${copy}")
  message(FATAL_ERROR "${name} is behind the sources: build the target update_translations, "
                      "translate the new entries and commit the file")
endif()
file(STRINGS "${TS}" unfinished REGEX "type=\"(unfinished|vanished|obsolete)\"")
list(LENGTH unfinished count)
if(count GREATER 0)
  message(FATAL_ERROR "${name} has ${count} unfinished or stale entries:\n${unfinished}")
endif()
message(STATUS "${name}: up to date and finished")
