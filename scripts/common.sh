# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: set up, configure, build incrementally.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build/default"

# configure run|test: scripts/run needs the programs only; scripts/test needs the tests and
# benchmarks too, with warnings as errors. A tree configured for tests also serves a run.
configure() {
  local purpose=$1
  "$here/scripts/setup" "$purpose"
  local options=()
  if [ "$purpose" = test ]; then
    options=(-DBUILD_TESTING=ON -DTALLYBOX_BUILD_BENCHMARKS=ON -DTALLYBOX_WERROR=ON)
  elif [ ! -f "$build/build.ninja" ]; then
    options=(-DBUILD_TESTING=OFF -DTALLYBOX_BUILD_BENCHMARKS=OFF)
  fi
  if [ ! -f "$build/build.ninja" ] || ! configured_with "${options[@]}"; then
    cmake --preset default -S "$here" "${options[@]}" >/dev/null
  fi
}

configured_with() {
  local option
  for option in "$@"; do
    option=${option#-D}
    grep -q "^${option%%=*}:BOOL=${option#*=}\$" "$build/CMakeCache.txt" || return 1
  done
}

build_targets() {
  cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
}
