#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build side by side, each for the given seconds, from its seed
# corpus and what earlier runs kept; fails when any of them has a finding (a crash, a sanitizer
# report, an input running over 5 s or memory over 2 GB).
#   bash scripts/fuzz.sh [seconds] [target...]     (default: 20 s, every target)
# Targets: settings pack sound picture level walls spawnlist formation. The build folder is
# build-fuzz, or QUENBRAK_FUZZ_BUILD. Findings are saved in <build>/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENBRAK_FUZZ_BUILD:-build-fuzz}
seconds=${1:-20}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(settings pack sound picture level walls spawnlist formation)

pids=()
for target in "${targets[@]}"; do
  work=$build/fuzz/work/$target
  findings=$build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -artifact_prefix="$findings/")
  [[ -f fuzz/$target.dict ]] && options+=(-dict="fuzz/$target.dict")
  # Leaks inside the libraries a target reaches, which its .supp file names, are no finding.
  environment=()
  [[ -f fuzz/$target.supp ]] && environment=(LSAN_OPTIONS="suppressions=$PWD/fuzz/$target.supp:print_suppressions=0")
  # New inputs go into the first folder; the seeds stay as the build copied them.
  env "${environment[@]}" "$build/fuzz/fuzz_$target" "${options[@]}" "$work" "$build/fuzz/corpus/$target" \
    > "$build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
passed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz_$target: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$build/fuzz/$target.log" || echo done)s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$target: FINDING (log $build/fuzz/$target.log, inputs in $build/fuzz/findings/$target/)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$build/fuzz/$target.log" | head -20
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
