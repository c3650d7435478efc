# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Copies the help file, or a picture it shows, beside the program.
file(COPY_FILE "${SRC}" "${DST}" ONLY_IF_DIFFERENT)
