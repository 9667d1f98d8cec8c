#!/usr/bin/env bash
# Runs the libFuzzer targets built in build-fuzz/ (see the README's Fuzzing section).
#   scripts/fuzz.sh test   each target for a fixed number of runs from a fresh corpus, seed 1 (make test)
#   scripts/fuzz.sh long   each target for FUZZ_SECONDS (default 600), growing build-fuzz/corpus/ (make fuzz)
# First every saved crash input under fuzz/regressions/<target>/ is replayed. The targets run side by
# side; each one's output goes to build-fuzz/logs/<target>.log, and a crash is printed with its input.
set -uo pipefail
mode=${1:-test}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=(data_file script_parse script_run settings_document picture_decode remote_config)
declare -A dict=([data_file]=data_file.dict [script_parse]=script.dict [script_run]=script.dict
                [settings_document]=settings_document.dict [picture_decode]=picture.dict
                [remote_config]=remote_config.dict)
# Fixed runs for `make test`: about two minutes each on one core, side by side.
declare -A runs=([data_file]=20000 [script_parse]=300000 [script_run]=10000 [settings_document]=200000
                [picture_decode]=3000000 [remote_config]=600)
seconds=${FUZZ_SECONDS:-600}

case "$mode" in
  test | long) ;;
  *) echo "usage: scripts/fuzz.sh test|long" >&2; exit 2 ;;
esac
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "fuzz: build-fuzz/fuzz/fuzz_$t is not built (make fuzz-build)" >&2; exit 2; }
done

# Seeds, made afresh from what ships: every data file, and every example script.
seeds=$build/seeds
rm -rf "$seeds" "$build/logs" "$build/crashes"
mkdir -p "$seeds/data_file" "$seeds/script" "$seeds/settings" "$build/logs"
(cd "$root/data" && find . -name '*.json' | while read -r f; do cp "$f" "$seeds/data_file/$(echo "${f#./}" | tr / _)"; done)
cp "$root"/examples/*.txt "$seeds/script/"
cp "$root"/data/resources/DocJson.txt "$root"/data/resources/CommonJson.txt "$root"/data/remote-config.json "$seeds/settings/"
# The picture target starts from the pictures in fuzz/corpus/picture/ alone.
seed_dirs() {
  case "$1" in
    data_file) echo "$seeds/data_file" ;;
    settings_document) echo "$seeds/settings" ;;
    remote_config) echo "$seeds/settings" ;;  # with the bundled configuration; variants in fuzz/corpus/remote/
    picture_decode) ;;
    *) echo "$seeds/script" ;;
  esac
  [ -d "$root/fuzz/corpus/${1%%_*}" ] && echo "$root/fuzz/corpus/${1%%_*}"
}

# Prints what a failed run left: the sanitizer's or libFuzzer's report and the input that caused it.
report_crash() {
  local t=$1 log=$2
  echo "fuzz $t: FAULT (full log: ${log#"$root"/})"
  grep -m1 -E "runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|what\(\)|terminate called" "$log" | sed 's/^/    /'
  grep -A1 -E "what\(\)|terminate called" "$log" | grep -m1 "what()" | sed 's/^/    /'
  grep -m1 -E "^SUMMARY" "$log" | sed 's/^/    /'
  local unit
  unit=$(grep -o "Test unit written to .*" "$log" | tail -1 | sed 's/Test unit written to //')
  if [ -n "$unit" ]; then
    echo "    input: ${unit#"$root"/} ($(head -c 120 "$unit" | tr '\n' '|' | tr -c '[:print:]' '?'))"
    echo "    keep it as a regression case: cp ${unit#"$root"/} fuzz/regressions/$t/"
  fi
}

# One target: replay its regressions, then fuzz. Exit 0 when nothing crashed.
run_target() {
  local t=$1 bin=$build/fuzz/fuzz_$t log=$build/logs/$t.log
  local crashes=$build/crashes/$t/
  mkdir -p "$crashes"
  local regressions=()
  [ -d "$root/fuzz/regressions/$t" ] && mapfile -t regressions < <(find "$root/fuzz/regressions/$t" -type f | sort)
  for r in "${regressions[@]}"; do
    if ! "$bin" "$r" >"$build/logs/$t.replay.log" 2>&1; then
      echo "fuzz $t: saved input ${r#"$root"/} fails again"
      report_crash "$t" "$build/logs/$t.replay.log"
      return 1
    fi
  done
  local corpus limit
  if [ "$mode" = test ]; then
    corpus=$build/corpus-test/$t
    rm -rf "$corpus"
    limit=(-runs="${runs[$t]}" -seed=1)
  else
    corpus=$build/corpus/$t
    limit=(-max_total_time="$seconds")
  fi
  mkdir -p "$corpus"
  local start=$SECONDS
  # shellcheck disable=SC2046
  "$bin" "${limit[@]}" -timeout=30 -dict="$root/fuzz/${dict[$t]}" -artifact_prefix="$crashes" \
    -print_final_stats=1 "$corpus" $(seed_dirs "$t") >"$log" 2>&1
  local rc=$?
  if [ $rc -ne 0 ]; then
    report_crash "$t" "$log"
    return 1
  fi
  local done_line
  done_line=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | tail -1 | awk '{sub("#", "", $1); print $1 " runs (coverage " $4 ")"}')
  echo "fuzz $t: ${#regressions[@]} saved inputs replayed, no fault in ${done_line:-the run} ($((SECONDS - start)) s)"
}

pids=()
for t in "${targets[@]}"; do
  run_target "$t" >"$build/logs/$t.summary" &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  cat "$build/logs/${targets[$i]}.summary"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
