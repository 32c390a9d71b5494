#!/usr/bin/env bash
# Installs what is missing, builds the program folder and starts the program from it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" BrevantaLux
cd "$root/build/program"
exec ./BrevantaLux
