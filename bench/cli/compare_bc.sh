#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# tallybox-eval beside bc: one expression per process, and 10,000 expressions from stdin.
# usage: bench/cli/compare_bc.sh [path/to/tallybox-eval]
set -euo pipefail
eval_bin="${1:-$(dirname "$0")/../../build/default/cli/tallybox-eval}"
runs="${RUNS:-300}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

# One process per expression: mean wall time over $runs starts.
per_process() {
  local start end
  start=$(now)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(now)
  echo $(( (end - start) / runs / 1000 ))
}

t_eval=$(per_process "$eval_bin" "12.5*(3+4)/7-2^3")
t_bc=$(per_process sh -c 'echo "12.5*(3+4)/7-2^3" | bc')
t_bc_direct=$(per_process bc -q <<<"12.5*(3+4)/7-2^3")

# 10,000 mixed expressions; the same arithmetic for bc -l.
awk 'BEGIN { srand(7); for (i = 0; i < 10000; i++) {
  a = int(rand() * 1000) + 1; b = int(rand() * 100) + 1; c = int(rand() * 10) + 1;
  printf "sqrt(%d.%d)*(%d+%d)/%d-%d^2\n", a, b, b, c, c, c } }' > "$work/in.txt"
start=$(now); "$eval_bin" < "$work/in.txt" > "$work/out_eval.txt"; end=$(now); s_eval=$(( (end - start) / 1000 ))
start=$(now); bc -l < "$work/in.txt" > "$work/out_bc.txt"; end=$(now); s_bc=$(( (end - start) / 1000 ))

printf '%-44s %10s %10s %8s\n' "measure" "tallybox" "bc" "ratio"
printf '%-44s %8d us %8d us %8.2f\n' "one expression per process (via sh | bc)" "$t_eval" "$t_bc" "$(echo "$t_eval / $t_bc" | bc -l)"
printf '%-44s %8d us %8d us %8.2f\n' "one expression per process (bc <<<)" "$t_eval" "$t_bc_direct" "$(echo "$t_eval / $t_bc_direct" | bc -l)"
printf '%-44s %8d/s %8d/s %8.2f\n' "10,000 expressions from stdin (per second)" \
  "$(( 10000 * 1000000 / s_eval ))" "$(( 10000 * 1000000 / s_bc ))" "$(echo "$s_bc / $s_eval" | bc -l)"
echo "lines out: tallybox $(wc -l < "$work/out_eval.txt"), bc $(wc -l < "$work/out_bc.txt")"
