#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Compiles the locales the tests run in into a private folder (used as LOCPATH), so the
# tests need no locale installed system-wide. Skips what is already there.
set -euo pipefail
out=$1
mkdir -p "$out"
for name in de_DE fr_FR en_US es_ES it_IT pt_BR; do
  [ -d "$out/$name.UTF-8" ] && continue
  localedef -i "$name" -f UTF-8 "$out/$name.UTF-8" 2>/dev/null || [ -d "$out/$name.UTF-8" ]
done
