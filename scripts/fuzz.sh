#!/usr/bin/env bash
# Builds the fuzzing harnesses (clang, libFuzzer, ASan and UBSan without
# recovery) into build-fuzz/ and runs each for SECONDS (default 60), starting
# from its seeds in fuzz/corpus/<harness>/ and the tests' fixtures. What a run
# learns is kept in build-fuzz/corpus/<harness>/ and reused by the next run.
# An input that crashes a harness, breaks one of its properties, hangs or runs
# out of memory is kept in build-fuzz/crashes/ and makes the script fail.
#
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/setup.sh
generator=()
[ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEARCHBOX_FUZZ=ON -DSEARCHBOX_WERROR=ON -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzzers --parallel "$(nproc)"

crashes="$PWD/build-fuzz/crashes"
mkdir -p "$crashes" build-fuzz/logs
failed=()
for seeds in fuzz/corpus/*/; do
  harness="$(basename "$seeds")"
  corpus="build-fuzz/corpus/$harness"
  log="build-fuzz/logs/$harness.log"
  mkdir -p "$corpus"
  status=ok
  build-fuzz/bin/"$harness" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$crashes/$harness-" "$corpus" "$seeds" tests/data >"$log" 2>&1 || status=FAILED
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  printf '%-20s %12s executions in %s s  %s\n' "$harness" "${runs:-?}" "$seconds" "$status"
  if [ "$status" != ok ]; then
    failed+=("$harness")
    grep -v -e '^#' -e '^INFO:' -e 'NEW_FUNC' "$log" | tail -n 40 >&2
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} failed; the inputs are in $crashes, the logs in build-fuzz/logs" >&2
  exit 1
fi
