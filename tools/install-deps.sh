#!/usr/bin/env bash
# Installs the Debian packages that building and testing the program need, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    # the second compiler the tests build everything with
    clang
    qt6-base-dev
    # Qt's Czech translation, its SVG picture plugin and the fallback icon theme
    qt6-translations-l10n libqt6svg6 adwaita-icon-theme
    libsqlite3-dev sqlite3
    libxml2-dev
    libcurl4-openssl-dev
    libgtest-dev
    poppler-utils fonts-dejavu-core
    python3
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
