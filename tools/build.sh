#!/usr/bin/env bash
# Installs what is missing, configures the project into ./build and builds the given targets
# (everything when none is given). Shared by run.sh and test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja
targets=()
for t in "$@"; do
    targets+=(--target "$t")
done
cmake --build "$root/build" "${targets[@]}"
