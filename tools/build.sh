#!/usr/bin/env bash
# Configures and builds the project into ./build (shared by run.sh and test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja "$@"
cmake --build "$root/build"
