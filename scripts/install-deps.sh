#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Движение тел developers
# SPDX-License-Identifier: MIT
#
# Installs the Debian packages that building, running and testing need, if any are missing.
set -euo pipefail

packages=(
    # toolchain
    cmake g++ ninja-build
    # Qt 6 Widgets and its tools (moc, uic, rcc)
    qt6-base-dev qt6-base-dev-tools
    # picture pipeline: SVG renderer and the fonts the pictures name
    librsvg2-bin fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-paratype
    # end-to-end test: a real X server, clicks and screenshots
    xvfb xauth xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
