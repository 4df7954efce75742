#!/usr/bin/env bash
# CPU used by the oscilloscope window switched on, at the default screen size and at 500 x 400, under a
# virtual X server. Targets: below 5 % of one core at 250 x 200, below 15 % at 500 x 400.
set -euo pipefail
cd "$(dirname "$0")/.."
dossier=${1:-build}
cmake --build "$dossier" --target bench_scope_cpu >/dev/null
for dimension in 0 3; do
  xvfb-run -a -s "-screen 0 1024x768x24" "$dossier/bench/bench_scope_cpu" "$dimension" 10
done
