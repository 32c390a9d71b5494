#!/usr/bin/env bash
# Installs what is missing, builds the program folder and starts the program from it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" -DBREVANTALUX_BUILD_BENCH=OFF
program="$root/build/program/BrevantaLux"
if [ ! -x "$program" ]; then
    echo "The build finished; the program's main window is not built yet, so there is nothing to start."
    exit 0
fi
exec "$program"
