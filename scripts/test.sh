#!/usr/bin/env bash
# test.sh: install what is missing, build, check the sources against .clang-format and
# .clang-tidy and the floors' includes against the README's order, run every test twice: in
# the normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer; build
# the game and the match driver for release and try them with a few whole matches and a season
# of each size from the start screen; then run
# each fuzz target for 20 seconds.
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

# A release build, as a player makes one: only the shipped programs, tried by a few whole
# matches and a whole season of each size; the tests have run in the two builds above.
NINJA_FLAGS="gridiron gridiron-sim gridiron-gallery" \
  bash "$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DGRIDIRON_BENCH=OFF
"$root/build-release/app/gridiron-sim" --seed 1 --matches 50 --until end
for teams in 4 6 8 10; do "$root/build-release/app/gridiron-sim" --season "$teams" --seed 1; done

bash "$root/scripts/fuzz.sh" 20
