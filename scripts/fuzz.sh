#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan on) and runs each for a while. The
# driver and save targets link the whole game library, so this is also the build that keeps the
# game compiling with clang.
# Usage: scripts/fuzz.sh [SECONDS_EACH] [TARGET...]   (default 60, every target: assets driver save)
# Not part of the tests: it needs clang, and skips with a message where clang is missing.
# Findings (crash-*, timeout-*, oom-*) are written to build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz: SECONDS_EACH is a whole number, not '$seconds'" >&2; exit 2 ;; esac
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(assets driver save)
for target in "${targets[@]}"; do
  case "$target" in assets|driver|save) ;; *) echo "fuzz: no target '$target' (assets, driver, save)" >&2; exit 2 ;; esac
done

cxx="$(command -v clang++ || true)"
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found; nothing fuzzed (install Debian's clang to fuzz)"
  exit 0
fi
cc="$(command -v clang || echo clang)"

out=build/fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DFISHING_FUZZ=ON -DFISHING_SANITIZE=OFF -DFISHING_TESTS=OFF -DFISHING_BENCH=OFF >/dev/null
cmake --build "$out" -j 4 --target "${targets[@]/#/fuzz_}"

# Seeds: the shipped templates and scenes, the driver's test scripts and the save fixtures.
mkdir -p "$out/corpus/assets" "$out/corpus/driver" "$out/corpus/save" "$out/findings"
find assets -name '*.prefab.json' -o -name '*.scene.json' | while read -r f; do cp "$f" "$out/corpus/assets/"; done
cp tests/app/scripts/*.txt "$out/corpus/driver/"
cp fuzz/save/* "$out/corpus/save/"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  echo "fuzz: $target for ${seconds}s"
  log="$out/fuzz_$target.log"
  if "$out/fuzz/fuzz_$target" "$out/corpus/$target" -dict="fuzz/$target.dict" -max_total_time="$seconds" \
      -max_len=65536 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$target-" >"$log" 2>&1; then
    result="no crash"
  else
    result="FOUND A CRASH (see $log and $out/findings/)"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -oE '(#[0-9]+|DONE) +.*cov: [0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+' | grep -o '[0-9]*' || echo '?')
  feat=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
  rate=$(grep -oE 'exec/s: [0-9]+' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
  echo "fuzz: $target: $runs executions ($rate a second), coverage $cov edges, $feat features, $result"
done
exit $status
