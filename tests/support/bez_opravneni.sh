#!/bin/sh
# Runs a test program as an ordinary user when started by the superuser, who may write
# anywhere. Exits 77 (skipped) when that user cannot reach the build.
# Usage: bez_opravneni.sh PROGRAM PROGRAM_FOLDER ARGUMENTS...
program=$1
slozka=$2
shift 2
if [ "$(id -u)" != 0 ]; then
    exec "$program" "$@"
fi
uzivatel="setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $uzivatel sh -c 'test -x "$0" && test -r "$1" && test -x "$1"' "$program" "$slozka"; then
    echo "the unprivileged user cannot reach $program or $slozka"
    exit 77
fi
exec $uzivatel "$program" "$@"
