#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# A program's --help and its man page must list the same long options.
set -euo pipefail
program=$1 page=$2
from_help=$(QT_QPA_PLATFORM=offscreen LANGUAGE=en "$program" --help 2>/dev/null |
  grep -E '^ +-' | grep -oE -- '--[a-z][a-z-]*' | sort -u)
from_page=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | grep -oE -- '\\-\\-[a-z][a-z\\-]*' |
  sed 's/\\-/-/g' | sort -u)
if [ "$from_help" != "$from_page" ]; then
  echo "--help and $(basename "$page") list different options:" >&2
  diff <(echo "$from_help") <(echo "$from_page") >&2 || true
  exit 1
fi
