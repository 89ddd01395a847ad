#!/usr/bin/env bash
# Builds and runs every test: the GoogleTest suite, the installation test and
# the exported-symbol check through CTest, in a normal build (build/release)
# and in an AddressSanitizer + UndefinedBehaviorSanitizer build (build/asan);
# the tests of calls on several threads (CTest label "threads") in a
# ThreadSanitizer build (build/tsan); then the fuzz targets, when there are
# any, for TAVO_FUZZ_SECONDS each.
# TAVO_JOBS sets the parallelism (default: the number of processors).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh

jobs=${TAVO_JOBS:-$(nproc)}

passed=0
failed=0

# configure_build_test DIR [CMAKE ARGS...]; ctest_args (an array) selects
# the tests to run.
ctest_args=()
configure_build_test() {
  local dir=$1
  shift
  echo "=== $dir"
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" "${ctest_args[@]}" | tee "$dir/ctest.log"
  # "100% tests passed, 0 tests failed out of 57"
  local summary
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$dir/ctest.log" | tail -1)
  if [[ -z $summary ]]; then
    echo "test.sh: ctest ran no test in $dir" >&2
    exit 1
  fi
  local total=${summary##*out of }
  local bad
  bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

# Warnings are errors here; the tests' build keeps its debug information.
configure_build_test build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVO_WARNINGS_AS_ERRORS=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The release build runs the AVX2 versions of the load-case loops where the
# processor has AVX2; this one runs the baseline versions.
configure_build_test build/asan -DCMAKE_BUILD_TYPE=Debug -DTAVO_SANITIZE=ON -DTAVO_BUILD_BENCH=OFF \
  -DTAVO_CASE_CLONES=OFF -DTAVO_WARNINGS_AS_ERRORS=ON

# --- ThreadSanitizer ------------------------------------------------------------
# Only the threading tests are built and run here: concurrent bay calls on
# different bays, the searches of different bays, SolveShip on a ship of many
# bays. A report of a data race fails the test.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
ctest_args=(-L threads)
configure_build_test build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTAVO_TSAN=ON \
  -DTAVO_BUILD_BENCH=OFF -DTAVO_BUILD_TOOLS=OFF -DTAVO_BUILD_EXAMPLES=OFF -DTAVO_CASE_CLONES=OFF
ctest_args=()

# --- Fuzz targets ------------------------------------------------------------
# Every fuzz/*.cpp is a libFuzzer target, built with clang in build/fuzz and run
# for TAVO_FUZZ_SECONDS (default 30) each, starting from fuzz/corpus/<name>/
# when that folder exists and from the seeds the build writes into
# build/fuzz/fuzz/seeds/<name>/ (both are copied; the tree is not written).
# An input that runs longer than TAVO_FUZZ_TIMEOUT seconds (default 10) fails.
shopt -s nullglob
fuzz_sources=(fuzz/*.cpp)
shopt -u nullglob
if [[ ${#fuzz_sources[@]} -gt 0 ]]; then
  echo "=== build/fuzz"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTAVO_FUZZ=ON -DTAVO_WARNINGS_AS_ERRORS=ON -DTAVO_BUILD_TESTS=OFF -DTAVO_BUILD_BENCH=OFF -DTAVO_BUILD_EXAMPLES=OFF -DTAVO_BUILD_TOOLS=OFF
  cmake --build build/fuzz -j"$jobs"
  seconds=${TAVO_FUZZ_SECONDS:-30}
  for source in "${fuzz_sources[@]}"; do
    name=$(basename "$source" .cpp)
    corpus=build/fuzz/corpus/$name
    rm -rf "$corpus"
    mkdir -p "$corpus"
    if [[ -d fuzz/corpus/$name ]]; then
      cp -R "fuzz/corpus/$name/." "$corpus/"
    fi
    if [[ -d build/fuzz/fuzz/seeds/$name ]]; then
      cp -R "build/fuzz/fuzz/seeds/$name/." "$corpus/"
    fi
    echo "=== fuzz $name for ${seconds}s"
    "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout="${TAVO_FUZZ_TIMEOUT:-10}" -print_final_stats=1 \
      "$corpus" </dev/null
  done
fi

echo "ctest: $passed passed, $failed failed"
