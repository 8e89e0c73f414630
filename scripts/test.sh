#!/usr/bin/env bash
# test.sh: install what is missing, build, check the sources against .clang-format and
# .clang-tidy and the floors' includes against the README's order, and run every test twice:
# in the normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/build.sh" "$root/build"
bash "$root/scripts/lint.sh" "$root/build"
bash "$root/scripts/check-floors.sh"
(cd "$root/build" && ctest --no-tests=error --output-on-failure -j"$jobs" --timeout 300)

bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DGRIDIRON_SANITIZE=ON -DGRIDIRON_BENCH=OFF
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --no-tests=error --output-on-failure -j"$jobs" --timeout 600)
