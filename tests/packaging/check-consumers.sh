#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Builds small host programs against a staged install: one with the engine alone, in a tree
# that holds only what the engine's development package holds (Qt hidden from CMake), and one
# with the panel.
#   check-consumers.sh <build> <work> [<compiler flags>]
set -euo pipefail
build=$1 work=$2 flags=${3:-} here=$(cd "$(dirname "$0")" && pwd)
debian=$here/../../debian
rm -rf "$work"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null

# The engine package's files, picked as debian/libtallybox-engine-dev.install picks them. A
# build configured for a prefix other than /usr has lib/ without the architecture's folder.
engine_only=$work/engine-only
while read -r pattern; do
  [ -n "$pattern" ] || continue
  paths=$(cd "$work/stage" && compgen -G "$pattern" || compgen -G "${pattern/lib\/\*\//lib/}") ||
    { echo "nothing installed matches $pattern (debian/libtallybox-engine-dev.install)" >&2; exit 1; }
  for path in $paths; do
    mkdir -p "$engine_only/$(dirname "$path")"
    cp -a "$work/stage/$path" "$engine_only/$path"
  done
done <"$debian/libtallybox-engine-dev.install"

cmake -S "$here/consumer-engine" -B "$work/engine" -G Ninja -DCMAKE_PREFIX_PATH="$engine_only/usr" \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli >/dev/null
cmake --build "$work/engine" >/dev/null
said=$("$work/engine/engine_consumer" '1+2*3')
[ "$said" = 7 ] || { echo "the engine consumer printed '$said' for 1+2*3, not 7" >&2; exit 1; }
# There the panel is not found: asking for it fails at configure time.
if cmake -S "$here/consumer-panel" -B "$work/panel-missing" -G Ninja \
  -DCMAKE_PREFIX_PATH="$engine_only/usr" >"$work/panel-missing.log" 2>&1; then
  echo "find_package(Tallybox) found the panel in the engine's files alone" >&2
  exit 1
fi
grep -q "Panel component is not installed" "$work/panel-missing.log" ||
  { cat "$work/panel-missing.log" >&2; exit 1; }

# The panel is there when the GUI was built.
if [ -n "$(find "$work/stage" -name TallyboxPanelTargets.cmake)" ]; then
  cmake -S "$here/consumer-panel" -B "$work/panel" -G Ninja -DCMAKE_PREFIX_PATH="$work/stage/usr" \
    -DCMAKE_CXX_FLAGS="$flags" >/dev/null
  cmake --build "$work/panel" >/dev/null
  test "$(QT_QPA_PLATFORM=offscreen "$work/panel/panel_consumer")" = panel
fi
