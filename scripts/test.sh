#!/usr/bin/env bash
# Builds Ulka and runs every test. With --sanitize, builds and runs them with AddressSanitizer and
# UndefinedBehaviorSanitizer in a separate build folder; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dossier=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dossier=build-asan
  options=(-DCMAKE_BUILD_TYPE=Debug -DULKA_SANITIZE=ON -DULKA_BENCH=OFF)
  export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi
export QT_QPA_PLATFORM=offscreen
# A compiler cache, where the machine has one, makes a rebuild from a clean clone quick.
if command -v ccache >/dev/null 2>&1; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
cmake -S . -B "$dossier" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dossier"
ctest --test-dir "$dossier" --output-on-failure -j2
