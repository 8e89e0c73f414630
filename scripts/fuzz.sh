#!/usr/bin/env bash
# fuzz.sh [SECONDS]: build the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and run each for SECONDS (default 20), all at
# once, from its seeds in fuzz/corpus/ (what they find on the way is kept in
# build-fuzz/corpus/). Fails when any target finds a crash, a leak or undefined behaviour; the
# input that did it is left in build-fuzz/ (crash-*, leak-*), and the target's output in
# build-fuzz/NAME.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
dir=$root/build-fuzz
bash "$root/scripts/install-deps.sh"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DGRIDIRON_FUZZ=ON -DGRIDIRON_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --target fuzz -- -j"$(nproc)" ${NINJA_FLAGS:-}

declare -A seeds=([StoreFile]=store_file [SceneLoader]=scene_loader [CardContent]=card_content
  [MatchRestore]=match_restore)
pids=()
for name in "${!seeds[@]}"; do
  mkdir -p "$dir/corpus/$name"
  (cd "$dir" && exec "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    "$dir/corpus/$name" "$root/fuzz/corpus/${seeds[$name]}" >"$dir/$name.log" 2>&1) &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  if wait "${entry%%:*}"; then
    echo "fuzz: ${entry#*:} ran clean: $(grep -Eo 'DONE[[:space:]]+cov: [0-9]+ ft: [0-9]+' "$dir/${entry#*:}.log" | tail -1)"
  else
    failed=1
    echo "fuzz: ${entry#*:} FAILED (see $dir/${entry#*:}.log):"
    grep -E 'ERROR|runtime error|SUMMARY' "$dir/${entry#*:}.log" | head -5
  fi
done
exit "$failed"
