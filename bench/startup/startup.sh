#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Start-up time and resident memory of desktop programs, side by side with the bare Qt
# window (bare_window) and, when built beside it, the bare window with one line of text
# (text_window: the font system's start is in it) and a window with a menu bar and 48 keys of
# plain Qt widgets (keypad_window), on an Xvfb server of its own, with empty settings and a full
# Tallybox history (1,000 entries).
#
#   bench/startup/startup.sh [-n runs] [--bare path/to/bare_window] program...
#
# The programs are measured from outside, as shipped: startup_watch (built beside
# bare_window) starts each one and sees through the X server when its window has been mapped
# and drawn into; the time runs from the start of the program to then, and the resident
# memory is read at that moment. Runs are interleaved, so a busy machine slows every program
# alike; medians are reported.
set -euo pipefail

runs=11
bare=${BARE_WINDOW:-}
programs=()
while [ $# -gt 0 ]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    --bare) bare=$2; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || { echo "usage: $0 [-n runs] [--bare bare_window] program..." >&2; exit 2; }

if [ -z "$bare" ]; then
  # Beside the first program's build tree: <build>/<dir>/<program> -> <build>/bench/startup.
  bare=$(dirname "${programs[0]}")/../bench/startup/bare_window
fi
bare=$(realpath "$bare")
[ -x "$bare" ] || { echo "no bare_window at $bare; build the bare_window target or pass --bare" >&2; exit 2; }
watch=$(dirname "$bare")/startup_watch
[ -x "$watch" ] || { echo "no startup_watch at $watch; build the startup_watch target" >&2; exit 2; }

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
display=:$(head -n1 "$work/display")

# Every program starts with empty settings and, for Tallybox, a full history of 1,000
# entries, in folders of the run's own.
mkdir -p "$work/config" "$work/data/tallybox"
awk 'BEGIN { for (i = 0; i < 1000; ++i)
  printf "{\"expression\":\"12345*%d+sqrt(2)\",\"result\":\"%d\",\"error\":false}\n", i, i }' \
  >"$work/data/tallybox/history"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The floor of a window that shows text: the font system's start is in it.
text=$(dirname "$bare")/text_window
# And of a window with a menu bar and a keypad of plain Qt widgets, at Tallybox's size.
keypad=$(dirname "$bare")/keypad_window
all=("$bare")
[ -x "$text" ] && all+=("$text")
[ -x "$keypad" ] && all+=("$keypad")
all+=("${programs[@]}")

# One start: prints "<microseconds> <kib>".
measure() {
  "$watch" "$1" 2>/dev/null || { echo "no window seen from $1" >&2; return 1; }
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# One start with the dynamic loader's report: was OpenGL brought up (Qt's GL integration
# plugin or a GL driver)? The GLVND stubs libGLX/libEGL/libOpenGL are link-time
# dependencies of QtGui itself and load in every Qt program, so they do not count.
uses_gl() {
  local loaded
  loaded=$(LD_DEBUG=files "$watch" "$1" 2>&1 >/dev/null || true)
  if grep -Eq 'file=[^ ]*(qxcb-(glx|egl)-integration|libGLX_|libEGL_|_dri\.so)' <<<"$loaded"; then
    echo yes
  else
    echo no
  fi
}

for p in "${all[@]}"; do measure "$p" >/dev/null; done # warm the caches
for i in $(seq "$runs"); do
  for k in "${!all[@]}"; do
    measure "${all[$k]}" >>"$work/run.$k"
  done
done

printf 'Start to main window shown, %s runs each, median (Xvfb %s)\n' "$runs" "$display"
printf '%-28s %10s %10s %8s %8s %7s\n' program ms MiB 'x time' 'x mem' OpenGL
base_us= base_kib=
for k in "${!all[@]}"; do
  us=$(cut -d' ' -f1 "$work/run.$k" | median)
  kib=$(cut -d' ' -f2 "$work/run.$k" | median)
  if [ -z "$base_us" ]; then base_us=$us; base_kib=$kib; fi
  awk -v name="$(basename "${all[$k]}")" -v us="$us" -v kib="$kib" -v bus="$base_us" -v bkib="$base_kib" \
      -v gl="$(uses_gl "${all[$k]}")" \
      'BEGIN {printf "%-28s %10.1f %10.1f %8.2f %8.2f %7s\n", name, us/1000, kib/1024, us/bus, kib/bkib, gl}'
done
