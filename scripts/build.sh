#!/usr/bin/env bash
# Configures (CMake, Ninja) and builds Quenvale into the folder given first; further arguments
# go to CMake. Default: Release into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$dir"
