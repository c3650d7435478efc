# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: set up, configure once, build incrementally.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/default"

configure() {
  "$here/scripts/setup"
  local werror="${TALLYBOX_WERROR:-OFF}"
  if [ ! -f "$build/build.ninja" ] || ! grep -q "^TALLYBOX_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt"; then
    cmake --preset default -S "$here" -DTALLYBOX_WERROR="$werror" >/dev/null
  fi
}

build_targets() {
  cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
}
