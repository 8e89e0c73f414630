#!/usr/bin/env bash
# lint.sh BUILD_DIR: the sources must match .clang-format and pass .clang-tidy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cd "$root"
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- \
  'engine/*.h' 'engine/*.cpp' 'core/*' 'table/*' 'match/*' 'ai/*' 'shell/*' 'season/*' 'saves/*' 'tutorial/*' \
  'app/*.cpp' 'app/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' | grep -E '\.(h|cpp)$')
clang-format --dry-run --Werror "${sources[@]}"
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep -E '^(engine|core|table|match|ai|shell|season|saves|tutorial|app)/.*\.cpp$')
[ ${#units[@]} -eq 0 ] && exit 0
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${units[@]/#/$root/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u | head -50
  echo "lint: clang-tidy found problems (full log: $build/clang-tidy.log)"
  exit 1
}
