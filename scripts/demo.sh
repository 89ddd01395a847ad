#!/usr/bin/env bash
# The main job: builds the library (build/release) and runs the example host,
# which describes a ship with two bays through the flat interface and prints
# the records the library holds.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh

jobs=${TAVO_JOBS:-$(nproc)}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs" --target TavoCalcAPI flat_demo
cmake --build build/release -j"$jobs" --target tavo-calc && build/release/bin/tavo-calc demo --svg build/release/tavo-calc-demo.svg
