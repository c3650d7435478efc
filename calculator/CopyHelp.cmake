# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Copies the help file beside the program; writes a placeholder while it does not exist.
if(EXISTS "${SRC}")
  file(COPY_FILE "${SRC}" "${DST}" ONLY_IF_DIFFERENT)
elseif(NOT EXISTS "${DST}")
  file(WRITE "${DST}" "<html><body><h1><a name=\"contents\">Tallybox Help</a></h1><p>The help text is being written.</p></body></html>\n")
endif()
