#!/usr/bin/env bash
# The main job: builds the library and tavo-calc (build/release) and runs
# `tavo-calc demo`, which evaluates the example ship built into the tool,
# prints its tables and writes build/release/tavo-calc-demo.svg.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh

jobs=${TAVO_JOBS:-$(nproc)}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs" --target TavoCalcAPI tavo-calc
build/release/bin/tavo-calc demo --svg build/release/tavo-calc-demo.svg
