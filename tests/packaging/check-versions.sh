#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Every program given reports the project's version on the first line of --version (a
# copyright and license line may follow).
set -euo pipefail
version=$1
shift
for program in "$@"; do
  said=$(QT_QPA_PLATFORM=offscreen LANGUAGE=en "$program" --version 2>/dev/null | head -n 1)
  case "$said" in
    *" $version") ;;
    *) echo "$(basename "$program") --version says '$said', not $version" >&2; exit 1 ;;
  esac
done
