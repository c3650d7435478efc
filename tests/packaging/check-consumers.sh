#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Builds two small host programs against a staged install: one with the engine alone (Qt
# hidden from CMake), one with the panel.
set -euo pipefail
build=$1 work=$2 flags=${3:-} here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/stage/usr"

cmake -S "$here/consumer-engine" -B "$work/engine" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli >/dev/null
cmake --build "$work/engine" >/dev/null
test "$("$work/engine/engine_consumer")" = 18

# The panel is there when the GUI was built.
if [ -n "$(find "$prefix" -name TallyboxPanelTargets.cmake)" ]; then
  cmake -S "$here/consumer-panel" -B "$work/panel" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS="$flags" >/dev/null
  cmake --build "$work/panel" >/dev/null
  test "$(QT_QPA_PLATFORM=offscreen "$work/panel/panel_consumer")" = panel
fi
