#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# tallybox-eval beside bc: one expression per process, and 10,000 expressions from stdin.
# Run it on a quiet machine: each figure is the best of a few tries.
# usage: bench/cli/compare_bc.sh [path/to/tallybox-eval]
set -euo pipefail
eval_bin="${1:-$(dirname "$0")/../../build/default/cli/tallybox-eval}"
runs="${RUNS:-300}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The clock in microseconds, read by bash itself: $(date) started a process for each reading,
# which on a machine slow to start one cost about as much as a short run, counted in every
# figure of both programs.
clock_us() { now=${EPOCHREALTIME/[.,]/}; }

# One process per expression: mean wall time over $runs starts, the best of three blocks
# (a busy machine only ever makes a block slower).
per_process() {
  local start end best=0 block
  for ((b = 0; b < 3; b++)); do
    clock_us; start=$now
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
    clock_us; end=$now
    block=$(( (end - start) / runs ))
    if (( best == 0 || block < best )); then best=$block; fi
  done
  echo $best
}

# Microseconds for one run of "$@" with stdin and stdout as given, the best of five.
best_of_five() {
  local input=$1 output=$2 start end best=0 t
  shift 2
  for ((b = 0; b < 5; b++)); do
    clock_us; start=$now
    "$@" < "$input" > "$output"
    clock_us; end=$now
    t=$(( end - start ))
    if (( best == 0 || t < best )); then best=$t; fi
  done
  echo $best
}

# CPU milliseconds (user + system, of every thread: tallybox-eval runs a long batch on two
# cores) of one run, the best of five: steadier than the wall time on a machine that others
# share.
cpu_best_of_five() {
  local input=$1 best=0 t
  shift
  for ((b = 0; b < 5; b++)); do
    t=$( { TIMEFORMAT='%3U %3S'; time "$@" < "$input" > /dev/null; } 2>&1 | awk '{ printf "%d", ($1 + $2) * 1000 }')
    if (( best == 0 || t < best )); then best=$t; fi
  done
  echo $best
}

t_eval=$(per_process "$eval_bin" "12.5*(3+4)/7-2^3")
t_bc=$(per_process sh -c 'echo "12.5*(3+4)/7-2^3" | bc')
t_bc_direct=$(per_process bc -q <<<"12.5*(3+4)/7-2^3")

# 10,000 mixed expressions; the same arithmetic for bc -l.
awk 'BEGIN { srand(7); for (i = 0; i < 10000; i++) {
  a = int(rand() * 1000) + 1; b = int(rand() * 100) + 1; c = int(rand() * 10) + 1;
  printf "sqrt(%d.%d)*(%d+%d)/%d-%d^2\n", a, b, b, c, c, c } }' > "$work/in.txt"
s_eval=$(best_of_five "$work/in.txt" "$work/out_eval.txt" "$eval_bin")
s_bc=$(best_of_five "$work/in.txt" "$work/out_bc.txt" bc -l)
# The same lines with a comment each: what comment stripping costs.
sed 's/$/  # a note/' "$work/in.txt" > "$work/in_comments.txt"
s_comments=$(best_of_five "$work/in_comments.txt" "$work/out_comments.txt" "$eval_bin")

printf '%-44s %10s %10s %8s\n' "measure" "tallybox" "bc" "ratio"
printf '%-44s %8d us %8d us %8.2f\n' "one expression per process (via sh | bc)" "$t_eval" "$t_bc" "$(echo "$t_eval / $t_bc" | bc -l)"
printf '%-44s %8d us %8d us %8.2f\n' "one expression per process (bc <<<)" "$t_eval" "$t_bc_direct" "$(echo "$t_eval / $t_bc_direct" | bc -l)"
printf '%-44s %8d/s %8d/s %8.2f\n' "10,000 expressions from stdin (per second)" \
  "$(( 10000 * 1000000 / s_eval ))" "$(( 10000 * 1000000 / s_bc ))" "$(echo "$s_bc / $s_eval" | bc -l)"
printf '%-44s %8d/s\n' "the same lines with a comment each" "$(( 10000 * 1000000 / s_comments ))"
# Ten times the lines, so that the CPU time is well above the clock's grain.
for ((i = 0; i < 10; i++)); do cat "$work/in.txt"; done > "$work/in10.txt"
c_eval=$(cpu_best_of_five "$work/in10.txt" "$eval_bin")
c_bc=$(cpu_best_of_five "$work/in10.txt" bc -l)
printf '%-44s %8d ms %8d ms %8.2f\n' "100,000 expressions, CPU time" "$c_eval" "$c_bc" "$(echo "$c_bc / $c_eval" | bc -l)"
echo "lines out: tallybox $(wc -l < "$work/out_eval.txt"), bc $(wc -l < "$work/out_bc.txt")"
