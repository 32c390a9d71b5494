#!/usr/bin/env bash
# Installs what is missing, builds everything, compiles everything once more with Clang into
# ./build-clang (compiled only: the tests run once) and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
# Tests are listed when ctest runs (the project's default), so building runs none of the Clang
# test binaries.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-clang" -G Ninja
cmake --build "$root/build-clang"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
