#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, then a short
# run of each fuzz target over its seed corpus. Says how long each part took.
# VELMORA_FUZZ_SECONDS sets the length of each fuzz run (60 by default).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# clang, and its runtime libraries: libclang-rt-14-dev holds the one of -fsanitize=fuzzer.
scripts/setup.sh clang-14 libclang-rt-14-dev

report=()
timed() {
  local name="$1"
  shift
  local start=$SECONDS
  "$@"
  report+=("$name: $((SECONDS - start)) s")
}

sanitized_suite() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
  cmake --build build-sanitize
  local runtime
  runtime="$(mktemp -d)"
  chmod 700 "$runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
}

fuzz_build() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELMORA_FUZZ=ON >/dev/null
  cmake --build build-fuzz --target record_reader_fuzz install_settings_fuzz csv_table_fuzz
}

# New inputs go to a scratch folder; the seed corpus in the repository is only read.
fuzz_run() {
  local target="$1"
  local work log
  work="$(mktemp -d)"
  log="$work/fuzz.log"
  local dictionary=()
  [ -f "fuzz/$target.dict" ] && dictionary=("-dict=fuzz/$target.dict")
  if ! "build-fuzz/fuzz/${target}_fuzz" -max_total_time="${VELMORA_FUZZ_SECONDS:-60}" -print_final_stats=1 \
      -artifact_prefix="$work/" "${dictionary[@]}" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target: the fuzzer found a failing input, kept in $work" >&2
    return 1
  fi
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$log" | sed "s/^/$target /"
}

timed "sanitizer build and suite" sanitized_suite
timed "fuzz targets build" fuzz_build
timed "record reader fuzz run" fuzz_run record_reader
timed "installation settings fuzz run" fuzz_run install_settings
timed "upload CSV fuzz run" fuzz_run csv_table
printf '%s\n' "${report[@]}"
