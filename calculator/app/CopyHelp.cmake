# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Copies the help file beside the program.
file(COPY_FILE "${SRC}" "${DST}" ONLY_IF_DIFFERENT)
